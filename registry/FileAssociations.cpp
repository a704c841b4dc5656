// Each entry is written on its own, so a key that refuses writing skips only
// its own value.
#include "registry/FileAssociations.h"

#include "framework/LazyLibrary.h"
#include "registry/AssociationEntries.h"
#include "registry/ChoicePage.h"
#include "registry/Classes.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"
#include "registry/ShellStart.h"
#include "registry/StandardInstaller.h"

#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace assoc {

// The Set Associations dialog's interface and class (Vista and later), declared
// here because the program's own code sees XP's headers, which lack them. COM
// objects are let go through Release, never deleted through an interface, so
// the interface needs no virtual destructor. Outside any unnamed namespace: the
// compiler would know that no class of this file implements an interface of
// its own there, and take every call through it for one that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct AssociationDialog : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE LaunchAdvancedAssociationUI(LPCWSTR appRegistryName) = 0;
};
#pragma GCC diagnostic pop
constexpr GUID kAssociationDialogClass = {
    0x1968106d, 0xf3b5, 0x44cf, {0x89, 0x0e, 0x11, 0x6f, 0xcb, 0x9e, 0xce, 0xf1}};
constexpr GUID kAssociationDialogInterface = {
    0x1f76a169, 0xf994, 0x40ac, {0x8f, 0xc8, 0x09, 0x59, 0xe8, 0x87, 0x47, 0x10}};

namespace {

// The one place an entry's root decides how it is read and written.
std::string ReadEntry(const Entry& entry) {
    if (entry.root == Root::Classes) return classes::ReadText(entry.path.c_str(), entry.name.c_str());
    return reg::ReadText(HKEY_CURRENT_USER, entry.path.c_str(), entry.name.c_str());
}

bool UpdateEntry(const Entry& entry) {
    if (entry.root == Root::Classes)
        return classes::UpdateText(entry.path.c_str(), entry.name.c_str(), entry.text);
    return reg::UpdateText(HKEY_CURRENT_USER, entry.path.c_str(), entry.name.c_str(), entry.text);
}

// Writes each entry on its own, in order, whatever became of the one before;
// true when any was written.
bool UpdateEntries(const std::vector<Entry>& entries) {
    bool changed = false;
    for (const Entry& entry : entries) changed = UpdateEntry(entry) || changed;
    return changed;
}

// The version as the system reports it whatever the manifest says: RtlGetVersion,
// in every ntdll since Windows 2000, is not shimmed the way GetVersionEx is from
// Windows 8.1 on for programs whose manifest does not name the running version.
bool RunningVersion(choice::WindowsVersion* version) {
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr) return false;
    const auto get =
        reinterpret_cast<GetVersion>(reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (get == nullptr) return false;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (get(&info) != 0) return false;
    *version = {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
    return true;
}

// Vista to 8.1: the Set Associations dialog for the registered name. (From
// Windows 10 on the same call only shows a note pointing at the settings.)
void LaunchAssociationDialog() {
    const shell::ComApartment apartment;
    if (!apartment.ready()) return;
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    const auto create = LazyFunction<CreateInstance>("ole32.dll", "CoCreateInstance");
    if (create == nullptr) return;
    AssociationDialog* dialog = nullptr;
    if (FAILED(create(kAssociationDialogClass, nullptr, CLSCTX_INPROC_SERVER, kAssociationDialogInterface,
                      reinterpret_cast<void**>(&dialog))))
        return;
    wchar_t name[sizeof(layout::kRegisteredAppName)];
    for (std::size_t i = 0; i < sizeof(name) / sizeof(name[0]); ++i)
        name[i] = static_cast<wchar_t>(layout::kRegisteredAppName[i]);
    dialog->LaunchAdvancedAssociationUI(name);
    dialog->Release();
}

}  // namespace

void WriteApplicationEntries(const char* exePath) {
    UpdateEntries(ApplicationEntries(exePath));
}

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
    return !UsersChoiceNamesAnother(extension, progId);
}

bool RestoreStandardInstaller(const char* extension, const char* progId) {
    const bool changed = UpdateEntries({HandBackChoiceEntry(extension)});
    const std::string installer = installer::FindStandardInstaller();
    if (installer.empty()) return changed;
    return UpdateEntries(HandBackInstallerEntries(progId, installer)) || changed;
}

bool UsersChoiceNamesAnother(const char* extension, const char* progId) {
    std::string key = layout::kFileExtsKeyPrefix;
    key += extension;
    key += layout::kUserChoiceSubkey;
    return !ChoiceLeavesUsTheOpener(reg::ReadText(HKEY_CURRENT_USER, key.c_str(), layout::kProgIdValue),
                                    progId);
}

void OpenUsersChoicePage() {
    choice::WindowsVersion version{};
    if (!RunningVersion(&version)) return;
    const choice::Page page = choice::PageFor(version);
    if (page == choice::Page::AssociationDialog) LaunchAssociationDialog();
    if (page == choice::Page::DefaultApps || page == choice::Page::AppDefaults)
        shell::Open(choice::SettingsUri(page).c_str());
}

void NotifyShellOfAssociationChange() {
    using ChangeNotify = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    const auto notify = LazyFunction<ChangeNotify>("shell32.dll", "SHChangeNotify");
    if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace assoc
