#include "tests/support/SmallDatabase.h"

#include "tests/support/Driver.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace testdb {

namespace {

constexpr char kRecord[] = "handheld data";
constexpr std::size_t kHeaderSize = 78;
constexpr std::size_t kRecordListEnd = kHeaderSize + 8 + 2;  // one record entry, then two pad bytes

void PutBig32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The header (name, attributes 0: a record database, no app or sort info, type and creator,
// no further record list, one record), the record's entry, the pad, the record.
std::vector<unsigned char> Database(const std::string& name) {
    std::vector<unsigned char> bytes(kRecordListEnd + sizeof(kRecord) - 1, 0);
    std::memcpy(bytes.data(), name.data(), name.size() < 31 ? name.size() : 31);
    std::memcpy(&bytes[60], "DATAPlRn", 8);
    bytes[77] = 1;
    PutBig32(bytes, kHeaderSize, static_cast<std::uint32_t>(kRecordListEnd));
    std::memcpy(&bytes[kRecordListEnd], kRecord, sizeof(kRecord) - 1);
    return bytes;
}

static_assert(kRecordListEnd + sizeof(kRecord) - 1 == kSize);

}  // namespace

bool Write(const std::wstring& path, const std::string& name) {
    const std::vector<unsigned char> bytes = Database(name);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return wrote && written == bytes.size();
}

bool Write(const std::string& path, const std::string& name) {
    return Write(driver::Widen(path), name);
}

std::wstring Row(const std::wstring& name, const std::wstring& fileName) {
    return name + L", " + std::to_wstring(kSize) + L" bytes, Database, " + fileName;
}

}  // namespace testdb
