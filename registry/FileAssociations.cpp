// Each entry is written on its own, so a key that refuses writing skips only
// its own value.
#include "registry/FileAssociations.h"

#include "framework/LazyLibrary.h"
#include "registry/AssociationEntries.h"
#include "registry/RegistryValue.h"
#include "registry/StandardInstaller.h"

#include <shlobj.h>

#include <string>
#include <vector>

namespace assoc {

namespace {

// The one place an entry's root becomes a key.
HKEY RootKey(Root root) {
    return root == Root::CurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
}

std::string ReadEntry(const Entry& entry) {
    return reg::ReadText(RootKey(entry.root), entry.path.c_str(), entry.name.c_str());
}

// Writes each entry on its own, in order, whatever became of the one before;
// true when any was written.
bool UpdateEntries(const std::vector<Entry>& entries) {
    bool changed = false;
    for (const Entry& entry : entries)
        changed = reg::UpdateText(RootKey(entry.root), entry.path.c_str(), entry.name.c_str(), entry.text) ||
                  changed;
    return changed;
}

}  // namespace

bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                     const char* exePath) {
    return UpdateEntries(RegistrationEntries(extension, progId, friendlyName, exePath));
}

bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath) {
    // The friendly name decides nothing, so any will do.
    for (const Entry& entry : RegistrationEntries(extension, progId, "", exePath)) {
        if (!entry.decidesOpener) continue;
        // A value that cannot be read is not ours.
        const std::string stored = ReadEntry(entry);
        if (stored.empty() || stored != entry.text) return false;
    }
    return true;
}

bool RestoreStandardInstaller(const char* extension, const char* progId) {
    const bool changed = UpdateEntries({HandBackChoiceEntry(extension)});
    const std::string installer = installer::FindStandardInstaller();
    if (installer.empty()) return changed;
    return UpdateEntries(HandBackInstallerEntries(progId, installer)) || changed;
}

void NotifyShellOfAssociationChange() {
    using ChangeNotify = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    const auto notify = LazyFunction<ChangeNotify>("shell32.dll", "SHChangeNotify");
    if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace assoc
