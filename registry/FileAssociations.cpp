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

bool SetChosenProgram(const char* extension, const char* exeName) {
    return reg::UpdateText(HKEY_CURRENT_USER, FileExtsKey(extension).c_str(), layout::kApplicationValue,
                           exeName);
}

}  // namespace

void NotifyShellOfAssociationChange() {
    using ChangeNotify = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    const auto notify = LazyFunction<ChangeNotify>("shell32.dll", "SHChangeNotify");
    if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

bool CPelorinApp::RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                                  const char* exePath) const {
    // Every entry is written, whatever became of the one before.
    bool changed = reg::UpdateText(HKEY_CLASSES_ROOT, extension, layout::kDefaultValue, progId);
    changed = reg::UpdateText(HKEY_CLASSES_ROOT, progId, layout::kDefaultValue, friendlyName) || changed;
    changed = SetChosenProgram(extension, layout::kOurExeName) || changed;
    changed = reg::UpdateText(HKEY_CLASSES_ROOT, IconKey(progId).c_str(), layout::kDefaultValue,
                              cmdtext::IconEntry(exePath)) ||
              changed;
    return reg::UpdateText(HKEY_CLASSES_ROOT, CommandKey(progId).c_str(), layout::kDefaultValue,
                           cmdtext::OpenCommand(exePath)) ||
           changed;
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
    bool changed = SetChosenProgram(extension, layout::kStandardInstallerExeName);
    const std::string installer = FindStandardInstaller();
    if (installer.empty()) return changed;
    changed = reg::UpdateText(HKEY_CLASSES_ROOT, CommandKey(progId).c_str(), layout::kDefaultValue,
                              cmdtext::OpenCommand(installer)) ||
              changed;
    return reg::UpdateText(HKEY_CLASSES_ROOT, IconKey(progId).c_str(), layout::kDefaultValue,
                           cmdtext::IconEntry(installer)) ||
           changed;
}
