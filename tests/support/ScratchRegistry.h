// Registry helpers for tests: a scratch registry per test, and raw access to
// values of any type.
#pragma once

#include <windows.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace testreg {

// For its lifetime, this process's HKEY_CURRENT_USER and HKEY_CLASSES_ROOT are
// fresh empty keys, removed afterwards; tests cannot see each other's values.
class ScratchRegistry {
public:
    ScratchRegistry();
    ~ScratchRegistry();
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;

private:
    std::string path_;
    HKEY user_ = nullptr;
    HKEY classes_ = nullptr;
};

struct RawValue {
    bool exists = false;
    DWORD type = 0;
    std::vector<BYTE> bytes;
};

// Writes a value exactly: any type, any bytes (no terminator added).
void SetRaw(HKEY root, const std::string& path, const char* name, DWORD type, const void* data, DWORD size);
void SetText(HKEY root, const std::string& path, const char* name, const std::string& text);
void SetNumber(HKEY root, const std::string& path, const char* name, DWORD number);
RawValue GetRaw(HKEY root, const std::string& path, const char* name);
// A REG_SZ value as the program writes it: the text and its terminator.
RawValue TextValue(const std::string& text);
RawValue NumberValue(DWORD number);
bool KeyExists(HKEY root, const std::string& path);
// Names of a key's values, in the registry's order.
std::vector<std::string> ValueNames(HKEY root, const std::string& path);
// Removes a key and everything below it, if present.
void DeleteTree(HKEY root, const std::string& path);
// Creates the key (if missing) and leaves it granting read access only: opening
// it with full access, or creating keys below it, is refused.
void MakeReadOnly(HKEY root, const std::string& path);
// Creates the key (if missing) and leaves it granting no access at all: it can be
// neither read nor written.
void MakeUnreadable(HKEY root, const std::string& path);

// Readable failure messages for raw values.
void PrintTo(const RawValue& value, std::ostream* os);
bool operator==(const RawValue& a, const RawValue& b);

}  // namespace testreg
