// The shell association of the handheld file types: making the program their
// opener, telling whether it still is, and handing them back to the standard
// installer. Each entry is written on its own, so a key that refuses writing
// skips only its own value.
#include "registry/FileAssociations.h"

#include "app/PelorinApp.h"
#include "framework/LazyLibrary.h"
#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"

#include <shlobj.h>

#include <initializer_list>
#include <string>

namespace {

std::string FileExtsKey(const char* extension) {
    return std::string(layout::kFileExtsKeyPrefix) + extension;
}
std::string IconKey(const char* progId) {
    return std::string(progId) + layout::kDefaultIconSubkey;
}
std::string CommandKey(const char* progId) {
    return std::string(progId) + layout::kOpenCommandSubkey;
}

// One association entry: a text value of a key.
struct Entry {
    HKEY root;
    std::string path;
    const char* name;
    std::string text;
};

// Writes each entry on its own, in order, whatever became of the one before;
// true when any was written.
bool UpdateEntries(std::initializer_list<Entry> entries) {
    bool changed = false;
    for (const Entry& entry : entries)
        changed = reg::UpdateText(entry.root, entry.path.c_str(), entry.name, entry.text) || changed;
    return changed;
}

Entry ChosenProgram(const char* extension, const char* exeName) {
    return {HKEY_CURRENT_USER, FileExtsKey(extension), layout::kApplicationValue, exeName};
}

}  // namespace

void NotifyShellOfAssociationChange() {
    using ChangeNotify = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    const auto notify = LazyFunction<ChangeNotify>("shell32.dll", "SHChangeNotify");
    if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

bool CPelorinApp::RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                                  const char* exePath) const {
    return UpdateEntries({
        {HKEY_CLASSES_ROOT, extension, layout::kDefaultValue, progId},
        {HKEY_CLASSES_ROOT, progId, layout::kDefaultValue, friendlyName},
        ChosenProgram(extension, layout::kOurExeName),
        {HKEY_CLASSES_ROOT, IconKey(progId), layout::kDefaultValue, cmdtext::IconEntry(exePath)},
        {HKEY_CLASSES_ROOT, CommandKey(progId), layout::kDefaultValue, cmdtext::OpenCommand(exePath)},
    });
}

bool CPelorinApp::IsDefaultHandler(const char* extension, const char* progId, const char* exePath) const {
    const std::string chosen =
        reg::ReadText(HKEY_CURRENT_USER, FileExtsKey(extension).c_str(), layout::kApplicationValue);
    if (chosen != layout::kOurExeName) return false;
    const std::string command =
        reg::ReadText(HKEY_CLASSES_ROOT, CommandKey(progId).c_str(), layout::kDefaultValue);
    return !command.empty() && command == cmdtext::OpenCommand(exePath);
}

bool CPelorinApp::RestoreStandardInstaller(const char* extension, const char* progId) const {
    const bool changed = UpdateEntries({ChosenProgram(extension, layout::kStandardInstallerExeName)});
    const std::string installer = FindStandardInstaller();
    if (installer.empty()) return changed;
    return UpdateEntries({
               {HKEY_CLASSES_ROOT, CommandKey(progId), layout::kDefaultValue,
                cmdtext::OpenCommand(installer)},
               {HKEY_CLASSES_ROOT, IconKey(progId), layout::kDefaultValue, cmdtext::IconEntry(installer)},
           }) ||
           changed;
}
