#include "framework/FilePath.h"

#include "framework/AnsiText.h"
#include "framework/KernelHandle.h"
#include "framework/LazyLibrary.h"

namespace filepath {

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

// GetFullPathNameW in the shape of the other path calls.
DWORD WINAPI FullPathName(const wchar_t* path, wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(path, size, buffer, nullptr);
}

}  // namespace

std::u16string PathFromCall(PathCall call, const std::u16string& path) {
    // One call where the form fits MAX_PATH, as nearly every path does; a longer one's size is
    // what the call answers, and a string of that size is asked for it.
    wchar_t buffer[MAX_PATH];
    const DWORD size = call(AsWide(path.c_str()), buffer, MAX_PATH);
    if (size == 0) return {};
    if (size < MAX_PATH) return std::u16string(reinterpret_cast<const char16_t*>(buffer), size);
    std::u16string written(size, u'\0');
    const DWORD length = call(AsWide(path.c_str()), AsWide(written.data()), size);
    if (length == 0 || length >= size) return {};
    written.resize(length);
    return written;
}

std::u16string ShortPath(const std::u16string& path) {
    return PathFromCall(GetShortPathNameW, path);
}

std::u16string ModulePath() {
    std::u16string path(32768, u'\0');
    const DWORD length = GetModuleFileNameW(nullptr, AsWide(path.data()), static_cast<DWORD>(path.size()));
    // XP leaves a name that fills the buffer unterminated; none of this length is a path.
    if (length == 0 || length >= path.size()) return {};
    path.resize(length);
    return path;
}

bool IsExistingFile(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(AsWide(path.c_str()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::u16string FullPath(const std::u16string& path) {
    const std::u16string full = PathFromCall(FullPathName, path);
    if (full.empty()) return path;
    // The full path keeps a short name and the letter case it was given; the long form is the
    // file's own (and GetLongPathNameW alone keeps a relative path relative, and "..").
    const std::u16string longForm = PathFromCall(GetLongPathNameW, full);
    return longForm.empty() ? full : longForm;
}

bool SystemFileIdentity(HANDLE file, FileIdentity* identity) {
    using InfoByHandle = BOOL(WINAPI*)(HANDLE, int, LPVOID, DWORD);
    constexpr int kFileIdInfo = 18;  // FILE_INFO_BY_HANDLE_CLASS's FileIdInfo
    static const auto get =
        syslib::LazyFunction<InfoByHandle>("kernel32.dll", "GetFileInformationByHandleEx");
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

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FolderOf(const std::string& program) {
    char full[MAX_PATH] = {};
    char* name = nullptr;
    const DWORD length = GetFullPathNameA(program.c_str(), MAX_PATH, full, &name);
    if (length == 0 || length >= MAX_PATH || name == nullptr) return {};
    return std::string(full, name);
}

}  // namespace filepath
