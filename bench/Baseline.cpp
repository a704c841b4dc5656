// The yardsticks for scripts/bench.sh, in one GUI program that starts the way Pelorin.exe does
// (the three sync libraries imported by ordinal, the runtimes linked in, Pelorin's manifest).
//
// The same work as Pelorin, done plainly: what each mode of Pelorin's does, without its checks
// and comparisons, each key opened once.
//   Baseline.exe /i             the application entries (registry/AssociationEntries.h, for
//                               Pelorin.exe beside this program) written blindly, one open a key,
//                               with exactly the values Pelorin writes, so that Pelorin's
//                               comparison then finds nothing to change; then "DontAsk" read.
//                               Pelorin's "/i" with "Do not ask again" ticked.
//   Baseline.exe /sync          the same, then every user's next HotSync readied with the library
//                               calls of Pelorin's empty tail, in its order (the user count asked
//                               at every pass, the backup flag written for each user), and the
//                               standard installer looked for where Pelorin looks.
//   Baseline.exe /install FILE  the same entries; then a dialog of the install dialog's size with
//                               the same controls (a plain list of strings): the users from the
//                               install library into the combo box after "All", the last user
//                               read and selected, the file opened, its header read and its size
//                               taken, one row and the summary, and the program's icon as the
//                               caption's big and small icon; until it is cancelled.
// The least a program of this shape does:
//   Baseline.exe                ends at once
//   Baseline.exe /dialog        an empty dialog the size of the install dialog, until cancelled
//   Baseline.exe /notify        tells the shell that file associations changed, as Pelorin does
//                               after changing them
#include "framework/LazyLibrary.h"
#include "hotsync/HotSyncLibraries.h"
#include "registry/RegistryLayout.h"
#include "res/resource.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>

namespace {

// Read once at start, so UserData.dll stays among the imports in the modes that call nothing of it.
int(WINAPI* volatile g_keepUserData)(const char*, DWORD*) = &HsUserIdByName;

constexpr char kAllUsers[] = "All";
// A handheld database's header: its name in the first 32 bytes.
constexpr DWORD kHeaderSize = 78;
constexpr int kNameSize = 32;

// The file the dialog lists, from the command line.
const char* g_file = nullptr;

struct Named {
    const char* name;
    const char* text;
};

// Creates `path` and `subkey` joined, or opens it, and writes each value as REG_SZ.
template <size_t N>
void WriteKey(HKEY root, const char* path, const char* subkey, const Named (&values)[N]) {
    char joined[MAX_PATH] = {};
    lstrcpynA(joined, path, MAX_PATH);
    if (lstrlenA(joined) + lstrlenA(subkey) < MAX_PATH) lstrcatA(joined, subkey);
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, joined, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    for (const Named& value : values)
        RegSetValueExA(key, value.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.text),
                       static_cast<DWORD>(lstrlenA(value.text) + 1));
    RegCloseKey(key);
}

// The entries of every start of Pelorin but "/u" (registry/AssociationEntries.h), in its order,
// for Pelorin.exe in this program's folder.
void WriteApplicationEntries() {
    char exePath[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, exePath, MAX_PATH);
    char* name = std::strrchr(exePath, '\\');
    if (length == 0 || length >= MAX_PATH - sizeof(layout::kOurExeName) || name == nullptr) return;
    lstrcpyA(name + 1, layout::kOurExeName);
    char command[MAX_PATH + 8] = {};
    wsprintfA(command, "\"%s\" \"%%1\"", exePath);
    char icon[MAX_PATH + 4] = {};
    wsprintfA(icon, "%s,0", exePath);
    using layout::kDefaultValue;
    const HKEY classes = HKEY_CLASSES_ROOT;
    WriteKey(classes, layout::kAppShellKey, "",
             {{kDefaultValue, layout::kOpenVerb}, {layout::kFriendlyCacheValue, layout::kFriendlyName}});
    WriteKey(classes, layout::kAppOpenVerbKey, "",
             {{layout::kMultiSelectModelValue, layout::kMultiSelectOurs}});
    WriteKey(classes, layout::kAppOpenCommandKey, "", {{kDefaultValue, command}});
    WriteKey(classes, layout::kOurApplicationClass, "",
             {{layout::kFriendlyAppNameValue, layout::kFriendlyName}});
    const layout::PalmFileType(&types)[3] = layout::PalmFileTypes;
    WriteKey(classes, layout::kAppSupportedTypesKey, "",
             {{types[0].extension, ""}, {types[1].extension, ""}, {types[2].extension, ""}});
    for (const layout::PalmFileType& type : types) {
        WriteKey(classes, type.ownProgId, "", {{kDefaultValue, type.friendlyName}});
        WriteKey(classes, type.ownProgId, layout::kDefaultIconSubkey, {{kDefaultValue, icon}});
        WriteKey(classes, type.ownProgId, layout::kOpenVerbSubkey,
                 {{layout::kMultiSelectModelValue, layout::kMultiSelectOurs}});
        WriteKey(classes, type.ownProgId, layout::kOpenCommandSubkey, {{kDefaultValue, command}});
    }
    for (const layout::PalmFileType& type : types)
        WriteKey(classes, type.extension, layout::kOpenWithProgIdsSubkey, {{type.ownProgId, ""}});
    const HKEY user = HKEY_CURRENT_USER;
    WriteKey(user, layout::kCapabilitiesKey, "",
             {{layout::kApplicationNameValue, layout::kFriendlyName},
              {layout::kApplicationDescriptionValue, layout::kApplicationDescription},
              {layout::kApplicationIconValue, icon}});
    WriteKey(user, layout::kCapabilitiesFileAssociationsKey, "",
             {{types[0].extension, types[0].ownProgId},
              {types[1].extension, types[1].ownProgId},
              {types[2].extension, types[2].ownProgId}});
    WriteKey(user, layout::kRegisteredApplicationsKey, "",
             {{layout::kRegisteredAppName, layout::kCapabilitiesKey}});
}

// A value of the settings' key into `data`; false where there is none.
bool ReadSetting(const char* name, void* data, DWORD size) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, layout::kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const bool read =
        RegQueryValueExA(key, name, nullptr, nullptr, static_cast<BYTE*>(data), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return read;
}

void ReadyEveryUser() {
    for (int user = 0; user < HsUserCount(); ++user) {
        char name[256] = {};
        int capacity = sizeof(name);
        HsUserName(user, name, &capacity);
        DWORD userId = 0;
        HsUserIdByName(name, &userId);
        const int conduits = HsConduitCount();
        for (int conduit = 0; conduit < conduits; ++conduit) {
            char idText[9] = {};
            int idCapacity = 8;
            HsConduitIdText(conduit, idText, &idCapacity);
            DWORD conduitId = 0;
            HsConduitIdFromText(idText, &conduitId);
            HsSetConduitAction(userId, conduitId, 3);
        }
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, layout::kBackupKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
            const DWORD skip = 1;
            RegSetValueExA(key, layout::kSkipNextSyncValue, 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&skip), sizeof(skip));
            RegCloseKey(key);
        }
    }
}

// The standard installer's three places, in Pelorin's order; true at the first that is there.
bool FindStandardInstaller() {
    const struct {
        HKEY root;
        const char* path;
    } places[] = {{HKEY_CLASSES_ROOT, layout::kOtherInstallerCommandKey},
                  {HKEY_CURRENT_USER, layout::kDesktopCoreKey},
                  {HKEY_CLASSES_ROOT, layout::kStandardInstallerCommandKey}};
    for (const auto& place : places) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(place.root, place.path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) continue;
        RegCloseKey(key);
        return true;
    }
    return false;
}

void FillUsers(HWND dialog) {
    const HWND combo = GetDlgItem(dialog, IDC_USER_COMBO);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kAllUsers));
    char lastUser[256] = {};
    ReadSetting(layout::kLastUserValue, lastUser, sizeof(lastUser) - 1);
    int selection = 0;
    const int users = HsUserCount();
    for (int user = 0; user < users; ++user) {
        char name[256] = {};
        int capacity = sizeof(name) - 1;
        HsUserName(user, name, &capacity);
        if (lstrcmpiA(name, lastUser) == 0) selection = user + 1;
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

// The file's row: its name on the handheld and its size.
void ListFile(HWND dialog) {
    char header[kHeaderSize] = {};
    LARGE_INTEGER size = {};
    const HANDLE file =
        CreateFileA(g_file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD read = 0;
        ReadFile(file, header, kHeaderSize, &read, nullptr);
        GetFileSizeEx(file, &size);
        CloseHandle(file);
    }
    header[kNameSize - 1] = '\0';
    char row[128] = {};
    wsprintfA(row, "%s, application, %u bytes", header, static_cast<unsigned>(size.LowPart));
    SendDlgItemMessageA(dialog, IDC_FILE_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    char summary[96] = {};
    wsprintfA(summary, "Pelorin will install %s.", header);
    SetDlgItemTextA(dialog, IDC_FILE_SUMMARY, summary);
}

INT_PTR CALLBACK BaselineDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        if (g_file != nullptr) {
            const HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
            SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
            SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
            FillUsers(dialog);
            ListFile(dialog);
        }
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// The themed controls of the manifest, readied as Pelorin readies them before a dialog.
void PrepareControls() {
    const auto init = syslib::LazyFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(
        "comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES};
    if (init != nullptr) init(&classes);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR tail, int) {
    if (g_keepUserData == nullptr) return 1;
    constexpr char kInstall[] = "/install ";
    const bool registers = std::strcmp(tail, "/i") == 0 || std::strcmp(tail, "/sync") == 0 ||
                           std::strncmp(tail, kInstall, sizeof(kInstall) - 1) == 0;
    if (!registers) {
        // A cheap call into two of the libraries; the third is kept by the read above.
        HsUserCount();
        HsConduitCount();
    } else {
        WriteApplicationEntries();
        DWORD dontAsk = 0;
        ReadSetting(layout::kDontAskValue, &dontAsk, sizeof(dontAsk));
    }

    if (std::strcmp(tail, "/sync") == 0) {
        ReadyEveryUser();
        FindStandardInstaller();
    }
    if (std::strncmp(tail, kInstall, sizeof(kInstall) - 1) == 0) {
        // The path, without the quotes a path with blanks comes in.
        static char file[MAX_PATH] = {};
        const char* path = tail + sizeof(kInstall) - 1;
        const size_t quoted = path[0] == '"' ? 1 : 0;
        lstrcpynA(file, path + quoted, MAX_PATH);
        if (quoted != 0 && std::strchr(file, '"') != nullptr) *std::strchr(file, '"') = '\0';
        g_file = file;
        PrepareControls();
        DialogBoxParamA(instance, "SAMEWORK", nullptr, BaselineDialogProc, 0);
    }
    if (std::strcmp(tail, "/dialog") == 0)
        DialogBoxParamA(instance, "BASELINE", nullptr, BaselineDialogProc, 0);
    if (std::strcmp(tail, "/notify") == 0) {
        const auto notify = syslib::LazyFunction<void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID)>(
            "shell32.dll", "SHChangeNotify");
        if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
    return 0;
}
