// Each entry is written on its own, so a key that refuses writing skips only
// its own value.
#include "registry/FileAssociations.h"

#include "framework/AnsiText.h"
#include "framework/LazyLibrary.h"
#include "framework/SystemVersion.h"
#include "registry/AssociationEntries.h"
#include "registry/Classes.h"
#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"
#include "registry/ShellStart.h"
#include "registry/StandardInstaller.h"
#include "registry/SystemAssociations.h"

#include <shlobj.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace assoc {

namespace {

constexpr std::size_t kTypeCount = std::size(layout::PalmFileTypes);

// The file type of these names, with the program's own class of that extension
// from the file types' table (none for another extension).
layout::PalmFileType TypeOf(const char* extension, const char* progId) {
    const layout::PalmFileType* row = FileTypeOf(extension);
    return {extension, progId, "", row != nullptr ? row->ownProgId : ""};
}

// The class a choice of the user's own names (`subkey` of the type's FileExts key); empty for none.
std::string UsersChoice(const char* extension, const char* subkey, const char* value) {
    std::string key = layout::kFileExtsKeyPrefix;
    key += extension;
    key += subkey;
    return reg::ReadText(HKEY_CURRENT_USER, key.c_str(), value);
}

// The one place an entry's root decides how it is read and written.
std::string ReadEntry(const Entry& entry) {
    if (entry.root == Root::Classes) return classes::ReadText(entry.path.c_str(), entry.name.c_str());
    return reg::ReadText(HKEY_CURRENT_USER, entry.path.c_str(), entry.name.c_str());
}

// The entries of one class key, compared through one open of each layer's key.
bool UpdateClassKey(const Entry* first, const Entry* end, classes::UserLayerGaps& gaps) {
    classes::Key key(first->path.c_str(), gaps);
    bool changed = false;
    for (const Entry* entry = first; entry != end; ++entry)
        changed = key.UpdateText(entry->name.c_str(), entry->text) || changed;
    return changed;
}

// The entries of one key of the user's own, compared through one open of it.
bool UpdateUserKey(const Entry* first, const Entry* end) {
    const reg::UniqueKey key = reg::OpenKey(HKEY_CURRENT_USER, first->path.c_str());
    bool changed = false;
    for (const Entry* entry = first; entry != end; ++entry)
        if (reg::Compare(key.get(), entry->name.c_str(), entry->text) != reg::Holds::Same)
            changed = reg::WriteText(HKEY_CURRENT_USER, entry->path.c_str(), entry->name.c_str(),
                                     entry->text) == reg::Written::Yes ||
                      changed;
    return changed;
}

// Writes each entry that differs on its own, in order, whatever became of the one before (those of
// Root::CurrentUser only where `userEntries` says so); true when any was written. The entries of a
// key stand together, so each key is opened once for all of its values.
bool UpdateEntries(const std::vector<Entry>& entries, bool userEntries = true) {
    classes::UserLayerGaps gaps;
    bool changed = false;
    const Entry* const last = entries.data() + entries.size();
    for (const Entry* first = entries.data(); first != last;) {
        const Entry* end = first;
        while (end != last && end->root == first->root && end->path == first->path) ++end;
        if (first->root == Root::Classes)
            changed = UpdateClassKey(first, end, gaps) || changed;
        else if (userEntries)
            changed = UpdateUserKey(first, end) || changed;
        first = end;
    }
    return changed;
}

// A value of the machine's, read in its 64-bit view where Windows has one (the 32-bit view
// of 64-bit Windows need not carry it; 32-bit Windows ignores the flag); false where it is
// missing, of another type, or larger than `size`.
bool ReadMachineValue(const char* path, const char* name, DWORD wantedType, void* data, DWORD size) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return false;
    const reg::UniqueKey owned(key);
    DWORD type = REG_NONE;
    return RegQueryValueExA(owned.get(), name, nullptr, &type, static_cast<BYTE*>(data), &size) ==
               ERROR_SUCCESS &&
           type == wantedType;
}

// The revision of the running build; 0 where it cannot be read.
DWORD RunningRevision() {
    DWORD revision = 0;
    return ReadMachineValue(layout::kWindowsVersionKey, layout::kRevisionValue, REG_DWORD, &revision,
                            sizeof(revision))
               ? revision
               : 0;
}

// Whether the setup registered the program for every user: then that is its one registration.
bool MachineRegistersTheApplication() {
    char capabilities[256];
    return ReadMachineValue(layout::kRegisteredApplicationsKey, layout::kRegisteredAppName, REG_SZ,
                            capabilities, sizeof(capabilities));
}

// The running version with its revision, which is read only where it decides something,
// on Windows 10 and later.
bool RunningVersion(choice::WindowsVersion* version) {
    OSVERSIONINFOW info;
    if (!sysversion::Running(&info)) return false;
    *version = {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, 0};
    if (info.dwMajorVersion >= 10) version->revision = RunningRevision();
    return true;
}

// The system's answer for a type, told against the program's own open command.
EffectiveDefault AskEffectiveDefault(const char* extension, const char* exePath) {
    const std::optional<std::string> answer = sysassoc::EffectiveDefaultClass(extension);
    if (!answer) return EffectiveDefault::NoAnswer;
    if (answer->empty()) return EffectiveDefault::Another;
    const std::string command = classes::ReadText((*answer + layout::kOpenCommandSubkey).c_str(), "");
    return command == cmdtext::OpenCommand(exePath) ? EffectiveDefault::Ours : EffectiveDefault::Another;
}

// The chooser for each type another program opens, with "Always use" ticked, so that its OK makes
// the choice the type's default. It is given a file name of the type (it opens no file, and the
// file need not exist): the chooser takes the type from the name's extension.
void OpenWithForEachType(const bool (&taken)[kTypeCount], sysassoc::OpenWithDialog openWith) {
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        if (!taken[i]) continue;
        const std::u16string file = sysassoc::WideName(sysassoc::kChooserFileName) +
                                    sysassoc::WideName(layout::PalmFileTypes[i].extension);
        const sysassoc::OpenWithRequest request = {
            ansitext::AsWide(file.c_str()), nullptr,
            sysassoc::kOpenWithForceRegistration | sysassoc::kOpenWithRegisterExtension};
        openWith(nullptr, &request);
    }
}

}  // namespace

void WriteApplicationEntries(const char* exePath) {
    // Windows lists a name registered both for the machine and for the user twice. One of the
    // user's that an earlier start wrote beside the machine's stays as it is: after an uninstall it
    // may be the only one.
    UpdateEntries(ApplicationEntries(exePath), !MachineRegistersTheApplication());
}

bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                     const char* exePath) {
    return UpdateEntries(RegistrationEntries(extension, progId, friendlyName, exePath));
}

bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath) {
    // The friendly name decides nothing, so any will do; a value that cannot be read is not ours.
    bool registeredEntriesOurs = true;
    for (const Entry& entry : RegistrationEntries(extension, progId, "", exePath)) {
        if (!entry.decidesOpener) continue;
        const std::string stored = ReadEntry(entry);
        registeredEntriesOurs = registeredEntriesOurs && !stored.empty() && stored == entry.text;
    }
    const OpenerFacts facts = {
        registeredEntriesOurs, classes::ReadText(extension, layout::kDefaultValue),
        UsersChoice(extension, layout::kUserChoiceSubkey, layout::kProgIdValue),
        UsersChoice(extension, layout::kUserChoiceLatestSubkey, layout::kLatestProgIdValue),
        AskEffectiveDefault(extension, exePath)};
    return IsOpener(facts, TypeOf(extension, progId));
}

bool RestoreStandardInstaller(const char* extension, const char* progId) {
    const bool changed = UpdateEntries({HandBackChoiceEntry(extension)});
    const std::string installer = installer::FindStandardInstaller();
    if (installer.empty()) return changed;
    return UpdateEntries(HandBackInstallerEntries(progId, installer)) || changed;
}

void OpenUsersChoicePage(const char* exePath) {
    choice::WindowsVersion version{};
    if (RunningVersion(&version)) OpenUsersChoicePage(version, exePath, sysassoc::OpenWithDialogOfTheSystem);
}

void OpenUsersChoicePage(const choice::WindowsVersion& version, const char* exePath,
                         sysassoc::OpenWithDialog openWith) {
    const choice::Page page = choice::PageFor(version);
    if (page == choice::Page::None) return;
    // What opens each type now that registering is written, asked as before the prompt.
    bool taken[kTypeCount] = {};
    bool anyTaken = false;
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        const layout::PalmFileType& type = layout::PalmFileTypes[i];
        taken[i] = !IsDefaultHandler(type.extension, type.progId, exePath);
        anyTaken = anyTaken || taken[i];
    }
    if (!anyTaken) return;
    if (page == choice::Page::AssociationDialog) {
        const shell::ComApartment apartment;
        if (!apartment.ready() || !sysassoc::LaunchAssociationDialog()) OpenWithForEachType(taken, openWith);
        return;
    }
    shell::Open(choice::SettingsUri(page, MachineRegistersTheApplication()).c_str());
}

void NotifyShellOfAssociationChange() {
    using ChangeNotify = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    const auto notify = syslib::LazyFunction<ChangeNotify>("shell32.dll", "SHChangeNotify");
    if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace assoc
