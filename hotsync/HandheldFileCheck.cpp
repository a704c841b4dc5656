#include "hotsync/HandheldFileCheck.h"

#include "framework/AnsiText.h"
#include "framework/KernelHandle.h"

#include <windows.h>

#include <vector>

namespace handheld {

namespace {

// The system's own words for an error, without the line break it ends them with; empty where it
// has none.
std::u16string SystemMessage(DWORD error) {
    wchar_t buffer[512] = {};
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  0, buffer, sizeof(buffer) / sizeof(buffer[0]), nullptr);
    while (length > 0 &&
           (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' || buffer[length - 1] == L' '))
        --length;
    return std::u16string(reinterpret_cast<const char16_t*>(buffer), length);
}

Verdict CannotBeRead(DWORD error) {
    Verdict verdict;
    // A program that opened the file sharing no reading with others, or that locked its start.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
        verdict.outcome = Outcome::InUse;
        return verdict;
    }
    verdict.outcome = Outcome::CannotBeRead;
    verdict.systemError = error;
    verdict.systemReason = SystemMessage(error);
    return verdict;
}

// Reads on from where the last read ended until `bytes` holds `total` bytes or the file ends.
bool ReadUpTo(HANDLE file, std::size_t total, std::vector<unsigned char>& bytes) {
    std::size_t have = bytes.size();
    bytes.resize(total);
    while (have < total) {
        DWORD read = 0;
        if (!ReadFile(file, bytes.data() + have, static_cast<DWORD>(total - have), &read, nullptr))
            return false;
        if (read == 0) break;
        have += read;
    }
    bytes.resize(have);
    return true;
}

}  // namespace

Verdict CheckFile(const std::u16string& path) {
    // Shared for writing and deleting too: a file another program holds open is still checked.
    const KernelHandle file(CreateFileW(ansitext::AsWide(path.c_str()), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return CannotBeRead(GetLastError());
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size)) return CannotBeRead(GetLastError());
    return CheckOpenFile(file.get(), static_cast<std::uint64_t>(size.QuadPart));
}

Verdict CheckOpenFile(HANDLE file, std::uint64_t size) {
    std::vector<unsigned char> bytes;
    Verdict verdict = Check(bytes.data(), 0, size);
    // At most twice: the header, then the record list.
    while (verdict.outcome == Outcome::NeedsBytes) {
        if (!ReadUpTo(file, verdict.bytesNeeded, bytes)) return CannotBeRead(GetLastError());
        // Cut short since its size was taken: judged as long as it now is.
        if (bytes.size() < verdict.bytesNeeded) size = bytes.size();
        verdict = Check(bytes.data(), bytes.size(), size);
    }
    return verdict;
}

}  // namespace handheld
