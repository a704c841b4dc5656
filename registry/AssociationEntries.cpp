/*
 * Builds the association entries as lists of plain values, which the caller writes in list order,
 * and judges from facts the caller has read whether the program opens a type. Registering and
 * handing back use the same helpers, so for the same extension and class handing back overwrites
 * values that registering wrote. The decidesOpener flag links the two halves: IsDefaultHandler
 * reads back just the flagged entries and passes the outcome to IsOpener.
 */
#include "registry/AssociationEntries.h"

#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"

#include <utility>

namespace assoc {

namespace {

// Adds no separator, so a backslash needed between the parts must already be in one of them.
std::string Joined(std::string_view first, std::string_view second) {
    std::string text(first);
    text += second;
    return text;
}

Entry ClassDefault(std::string path, std::string text) {
    return {Root::Classes, std::move(path), layout::kDefaultValue, std::move(text), false};
}

Entry UserValue(std::string path, std::string name, std::string text) {
    return {Root::CurrentUser, std::move(path), std::move(name), std::move(text), false};
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters alone, whatever the locale: ".ABC" equals ".abc", while other bytes must
    // match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Equal lengths keep b[i] in range in the loop.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Both the program and the standard installer are named by file name alone here.
Entry ChosenProgram(std::string_view extension, const char* exeName) {
    return {Root::CurrentUser, Joined(layout::kFileExtsKeyPrefix, extension), layout::kApplicationValue,
            exeName, true};
}

Entry Icon(std::string_view progId, std::string_view program) {
    return ClassDefault(Joined(progId, layout::kDefaultIconSubkey), cmdtext::IconEntry(program));
}

Entry MultiSelect(std::string path, const char* model) {
    return {Root::Classes, std::move(path), layout::kMultiSelectModelValue, model, false};
}

Entry Command(std::string_view progId, std::string_view program, bool decidesOpener) {
    // ClassDefault leaves the flag false, so the caller's choice is set afterwards.
    Entry entry = ClassDefault(Joined(progId, layout::kOpenCommandSubkey), cmdtext::OpenCommand(program));
    entry.decidesOpener = decidesOpener;
    return entry;
}

}  // namespace

std::vector<Entry> ApplicationEntries(std::string_view exePath) {
    std::vector<Entry> entries = {
        {Root::Classes, layout::kAppShellKey, layout::kDefaultValue, layout::kOpenVerb, false},
        {Root::Classes, layout::kAppShellKey, layout::kFriendlyCacheValue, layout::kFriendlyName, false},
        MultiSelect(layout::kAppOpenVerbKey, layout::kMultiSelectOurs),
        ClassDefault(layout::kAppOpenCommandKey, cmdtext::OpenCommand(exePath)),
        {Root::Classes, layout::kOurApplicationClass, layout::kFriendlyAppNameValue, layout::kFriendlyName,
         false},
    };
    // Each class before anything names it.
    for (const layout::PalmFileType& type : layout::PalmFileTypes) {
        entries.push_back(ClassDefault(type.ownProgId, type.friendlyName));
        entries.push_back(Icon(type.ownProgId, exePath));
        entries.push_back(
            MultiSelect(Joined(type.ownProgId, layout::kOpenVerbSubkey), layout::kMultiSelectOurs));
        // Unflagged, because this command counts only when the system names this class as the
        // effective default; AskEffectiveDefault then compares it.
        entries.push_back(Command(type.ownProgId, exePath, false));
    }
    // The data of an OpenWithProgids value is not read; an empty REG_SZ is one of its two
    // documented forms, and keeps every text the program writes of one type.
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        entries.push_back({Root::Classes, Joined(type.extension, layout::kOpenWithProgIdsSubkey),
                           type.ownProgId, "", false});
    entries.push_back(
        UserValue(layout::kCapabilitiesKey, layout::kApplicationNameValue, layout::kFriendlyName));
    entries.push_back(UserValue(layout::kCapabilitiesKey, layout::kApplicationDescriptionValue,
                                layout::kApplicationDescription));
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        entries.push_back(
            UserValue(layout::kCapabilitiesFileAssociationsKey, type.extension, type.ownProgId));
    // Comes last because its text is the path of the capabilities key, whose values are written
    // above.
    entries.push_back(
        UserValue(layout::kRegisteredApplicationsKey, layout::kRegisteredAppName, layout::kCapabilitiesKey));
    return entries;
}

std::vector<Entry> RegistrationEntries(std::string_view extension, std::string_view progId,
                                       std::string_view friendlyName, std::string_view exePath) {
    // Only the chosen program and the open command are flagged. The friendly name must stay
    // unflagged, since IsDefaultHandler passes an empty one and a flagged entry with empty text
    // could never match.
    return {
        ClassDefault(std::string(extension), std::string(progId)),
        ClassDefault(std::string(progId), std::string(friendlyName)),
        ChosenProgram(extension, layout::kOurExeName),
        Icon(progId, exePath),
        MultiSelect(Joined(progId, layout::kOpenVerbSubkey), layout::kMultiSelectOurs),
        Command(progId, exePath, true),
    };
}

Entry HandBackChoiceEntry(std::string_view extension) {
    // Same key and value name as the chosen program in RegistrationEntries, so this replaces the
    // program's name there.
    return ChosenProgram(extension, layout::kStandardInstallerExeName);
}

std::vector<Entry> HandBackInstallerEntries(std::string_view progId, std::string_view installerPath) {
    // The extension's class and the friendly name are left as they stand; only the values that
    // lead to a program or set its selection model change.
    return {Command(progId, installerPath, true), Icon(progId, installerPath),
            MultiSelect(Joined(progId, layout::kOpenVerbSubkey), layout::kMultiSelectDefault)};
}

bool ChoiceLeavesUsTheOpener(std::string_view choice, const layout::PalmFileType& type) {
    // TypeOf leaves ownProgId empty for an extension outside the table; that matches only an empty
    // choice, which the first test already accepts.
    return choice.empty() || SameIgnoringCase(choice, type.progId) ||
           SameIgnoringCase(choice, type.ownProgId) || SameIgnoringCase(choice, layout::kOurApplicationClass);
}

const layout::PalmFileType* FileTypeOf(std::string_view extension) {
    // Iterating by reference matters: the returned pointer must point into the table, not at a
    // loop copy.
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        if (SameIgnoringCase(extension, type.extension)) return &type;
    return nullptr;
}

bool IsOpener(const OpenerFacts& facts, const layout::PalmFileType& type) {
    // IsDefaultHandler calls this twice, first with NoAnswer, which passes the last test so that
    // the registry facts decide alone, then with the system's answer if the first result was true.
    // With all else in order, NoAnswer and Ours give true and Another gives false.
    return facts.registeredEntriesOurs && SameIgnoringCase(facts.extensionClass, type.progId) &&
           ChoiceLeavesUsTheOpener(facts.usersChoice, type) &&
           facts.effectiveDefault != EffectiveDefault::Another;
}

}  // namespace assoc
