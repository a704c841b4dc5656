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
    std::vector<Entry> entries;
    // The one place these entries are made from their parts: each costs a call, not its strings' code.
    const auto add = [&entries](Root root, const char* path, const char* name, const char* text) {
        entries.push_back({root, path, name, text, false});
    };
    const std::string command = cmdtext::OpenCommand(exePath);
    const std::string icon = cmdtext::IconEntry(exePath);
    add(Root::Classes, layout::kAppShellKey, layout::kDefaultValue, layout::kOpenVerb);
    add(Root::Classes, layout::kAppShellKey, layout::kFriendlyCacheValue, layout::kFriendlyName);
    add(Root::Classes, layout::kAppOpenVerbKey, layout::kMultiSelectModelValue, layout::kMultiSelectOurs);
    add(Root::Classes, layout::kAppOpenCommandKey, layout::kDefaultValue, command.c_str());
    add(Root::Classes, layout::kOurApplicationClass, layout::kFriendlyAppNameValue, layout::kFriendlyName);
    // Offered by "Open with" for these types alone (an empty REG_SZ each, as OpenWithProgids).
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        add(Root::Classes, layout::kAppSupportedTypesKey, type.extension, "");
    // Each class before anything names it.
    for (const layout::PalmFileType& type : layout::PalmFileTypes) {
        add(Root::Classes, type.ownProgId, layout::kDefaultValue, type.friendlyName);
        add(Root::Classes, Joined(type.ownProgId, layout::kDefaultIconSubkey).c_str(), layout::kDefaultValue,
            icon.c_str());
        add(Root::Classes, Joined(type.ownProgId, layout::kOpenVerbSubkey).c_str(),
            layout::kMultiSelectModelValue, layout::kMultiSelectOurs);
        add(Root::Classes, Joined(type.ownProgId, layout::kOpenCommandSubkey).c_str(), layout::kDefaultValue,
            command.c_str());
    }
    // The data of an OpenWithProgids value is not read; an empty REG_SZ is one of its two
    // documented forms, and keeps every text the program writes of one type.
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        add(Root::Classes, Joined(type.extension, layout::kOpenWithProgIdsSubkey).c_str(), type.ownProgId,
            "");
    add(Root::CurrentUser, layout::kCapabilitiesKey, layout::kApplicationNameValue, layout::kFriendlyName);
    add(Root::CurrentUser, layout::kCapabilitiesKey, layout::kApplicationDescriptionValue,
        layout::kApplicationDescription);
    add(Root::CurrentUser, layout::kCapabilitiesKey, layout::kApplicationIconValue, icon.c_str());
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        add(Root::CurrentUser, layout::kCapabilitiesFileAssociationsKey, type.extension, type.ownProgId);
    add(Root::CurrentUser, layout::kRegisteredApplicationsKey, layout::kRegisteredAppName,
        layout::kCapabilitiesKey);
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
    if (facts.effectiveDefault != EffectiveDefault::NoAnswer)
        return facts.effectiveDefault == EffectiveDefault::Ours;
    return facts.registeredEntriesOurs && SameIgnoringCase(facts.extensionClass, type.progId) &&
           ChoiceLeavesUsTheOpener(facts.usersChoice, type) &&
           ChoiceLeavesUsTheOpener(facts.usersLatestChoice, type);
}

}  // namespace assoc
