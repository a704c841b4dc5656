#include "registry/AssociationEntries.h"

#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"

#include <utility>

namespace assoc {

namespace {

std::string Joined(std::string_view first, std::string_view second) {
    std::string text(first);
    text += second;
    return text;
}

Entry ClassDefault(std::string path, std::string text) {
    return {Root::Classes, std::move(path), layout::kDefaultValue, std::move(text), false};
}

// Both the program and the standard installer are named by file name alone here.
Entry ChosenProgram(std::string_view extension, const char* exeName) {
    return {Root::CurrentUser, Joined(layout::kFileExtsKeyPrefix, extension), layout::kApplicationValue,
            exeName, true};
}

Entry Icon(std::string_view progId, std::string_view program) {
    return ClassDefault(Joined(progId, layout::kDefaultIconSubkey), cmdtext::IconEntry(program));
}

Entry Command(std::string_view progId, std::string_view program) {
    Entry entry = ClassDefault(Joined(progId, layout::kOpenCommandSubkey), cmdtext::OpenCommand(program));
    entry.decidesOpener = true;
    return entry;
}

}  // namespace

std::vector<Entry> RegistrationEntries(std::string_view extension, std::string_view progId,
                                       std::string_view friendlyName, std::string_view exePath) {
    return {
        ClassDefault(std::string(extension), std::string(progId)),
        ClassDefault(std::string(progId), std::string(friendlyName)),
        ChosenProgram(extension, layout::kOurExeName),
        Icon(progId, exePath),
        Command(progId, exePath),
    };
}

Entry HandBackChoiceEntry(std::string_view extension) {
    return ChosenProgram(extension, layout::kStandardInstallerExeName);
}

std::vector<Entry> HandBackInstallerEntries(std::string_view progId, std::string_view installerPath) {
    return {Command(progId, installerPath), Icon(progId, installerPath)};
}

}  // namespace assoc
