#include "ui/FileSelection.h"

#include "framework/KernelHandle.h"
#include "framework/LazyLibrary.h"
#include "framework/Resources.h"
#include "framework/TextFill.h"
#include "framework/WinApp.h"
#include "res/ProductInfo.h"

#include <algorithm>

namespace {

using ansitext::AsWide;

void AppendHex(std::u16string& text, ULONGLONG value) {
    for (int shift = 60; shift >= 0; shift -= 4) text.push_back(u"0123456789ABCDEF"[(value >> shift) & 0xFu]);
}

// The 64-bit index as the identifier's low-order half, where NTFS gives it in both.
bool IndexIdentity(HANDLE file, FileIdentity* identity) {
    BY_HANDLE_FILE_INFORMATION info = {};
    if (GetFileInformationByHandle(file, &info) == 0) return false;
    *identity = {info.dwVolumeSerialNumber,
                 {(static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 0}};
    return true;
}

// One message for every file of the start that no ANSI path names, each by its own name: the
// library would get "?" in its place, or nothing.
void TellOfRefusedFiles(const std::vector<std::u16string>& paths) {
    std::u16string names;
    for (const std::u16string& path : paths) names += path + u"\n";
    const std::u16string text =
        FillText(resources::UserTexts().Text(paths.size() == 1 ? uitext::Id::IDS_REFUSED_NAME
                                                               : uitext::Id::IDS_REFUSED_NAMES),
                 {names});
    if (CWinApp* app = AfxGetApp()) app->PrepareControlsLook();
    MessageBoxW(nullptr, AsWide(text.c_str()), AsWide(u"" PELORIN_PRODUCT_NAME), MB_OK | MB_ICONWARNING);
}

// GetFullPathNameW in the shape of the other path calls.
DWORD WINAPI FullPathName(const wchar_t* path, wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(path, size, buffer, nullptr);
}

}  // namespace

bool IsExistingFile(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(AsWide(path.c_str()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::u16string FullPath(const std::u16string& path) {
    const std::u16string full = ansitext::PathFromCall(FullPathName, path);
    if (full.empty()) return path;
    // The full path keeps a short name and the letter case it was given; the long form is the
    // file's own (and GetLongPathNameW alone keeps a relative path relative, and "..").
    const std::u16string longForm = ansitext::PathFromCall(GetLongPathNameW, full);
    return longForm.empty() ? full : longForm;
}

bool SystemFileIdentity(HANDLE file, FileIdentity* identity) {
    using InfoByHandle = BOOL(WINAPI*)(HANDLE, int, LPVOID, DWORD);
    constexpr int kFileIdInfo = 18;  // FILE_INFO_BY_HANDLE_CLASS's FileIdInfo
    static const auto get = LazyFunction<InfoByHandle>("kernel32.dll", "GetFileInformationByHandleEx");
    return get != nullptr && get(file, kFileIdInfo, identity, sizeof(*identity)) != 0;
}

std::u16string FileKey(const std::u16string& path) {
    return FileKey(path, SystemFileIdentity);
}

std::u16string FileKey(const std::u16string& path, FileIdentityLookup identity) {
    // No access asked for: the file's identity is readable even where its contents are not, and
    // sharing everything leaves it free for the library and any other program.
    const KernelHandle file(CreateFileW(AsWide(path.c_str()), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FileIdentity found = {};
    if (file && (identity(file.get(), &found) || IndexIdentity(file.get(), &found))) {
        // Some file systems (network shares among them) give no identifier: 0.
        if ((found.id[0] | found.id[1]) != 0) {
            // "*" begins no path, so this key never equals one made of a path.
            std::u16string key = u"*";
            AppendHex(key, found.volume);
            key += u':';
            AppendHex(key, found.id[1]);
            AppendHex(key, found.id[0]);
            return key;
        }
    }
    // Windows compares file names without regard to letter case.
    std::u16string key = FullPath(path);
    CharUpperBuffW(AsWide(key.data()), static_cast<DWORD>(key.size()));
    return key;
}

FileSelection::FileSelection(cmdtail::AnsiConverter toAnsi, cmdtail::ShortPathLookup shortPath,
                             FileIdentityLookup identity)
    : m_toAnsi(toAnsi), m_shortPath(shortPath), m_identity(identity) {}

void FileSelection::AddNamed(const std::vector<std::u16string>& paths) {
    std::vector<std::u16string> refused;
    for (const std::u16string& path : paths) {
        std::optional<std::string> libraryPath = cmdtail::AnsiPath(path, m_toAnsi, m_shortPath);
        if (!libraryPath) {
            refused.push_back(FullPath(path));
            continue;
        }
        Add({std::move(*libraryPath), FullPath(path), FileKey(path, m_identity)});
    }
    if (!refused.empty()) TellOfRefusedFiles(refused);
}

bool FileSelection::AddHandedOver(const std::string& fullPath) {
    if (!m_open) return false;
    // A path that names no existing file would install nothing: dropped, the block still taken.
    const std::u16string path = ansitext::FromAnsi(fullPath);
    if (!path.empty() && IsExistingFile(path)) Add({fullPath, FullPath(path), FileKey(path, m_identity)});
    return true;
}

std::optional<std::vector<std::string>> FileSelection::HandOverPaths() const {
    std::vector<std::string> paths;
    for (const SelectedFile& file : m_files) {
        std::optional<std::string> path = cmdtail::AnsiPath(file.fullPath, m_toAnsi, m_shortPath);
        if (!path) return std::nullopt;
        paths.push_back(std::move(*path));
    }
    return paths;
}

void FileSelection::Add(SelectedFile file) {
    const auto sameFile = [&file](const SelectedFile& held) { return held.key == file.key; };
    if (std::any_of(m_files.begin(), m_files.end(), sameFile)) return;
    m_files.push_back(std::move(file));
    if (m_window != nullptr) PostMessageA(m_window, m_message, 0, 0);
}

void FileSelection::NotifyOnAdd(HWND window, UINT message) {
    m_window = window;
    m_message = message;
}
