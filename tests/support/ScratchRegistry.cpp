/*
 * Redirects the process's predefined registry roots to temporary keys, and reads, writes and
 * restricts keys for tests. While a ScratchRegistry lives, the helpers given HKEY_CURRENT_USER or
 * HKEY_CLASSES_ROOT act on its keys, because the redirection happens below them in the system. Its
 * constructor and destructor work on the real root, so creation comes before the redirection and
 * deletion after its end. Access lists that tests tighten are opened up again by DeleteTree, which
 * the destructor relies on for cleaning up.
 */
#include "tests/support/ScratchRegistry.h"

#include <sddl.h>

#include <cstdio>
#include <ostream>

namespace testreg {

namespace {

// Opens the key if it exists, else creates it along with missing parents. The caller closes the
// handle.
HKEY CreateRealKey(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return key;
}

// The names a key's enumeration gives, in the registry's order: of its values, or of its subkeys.
template <class Enumerate>
std::vector<std::string> Names(HKEY root, const std::string& path, REGSAM access, Enumerate enumerate) {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, access, &key) != ERROR_SUCCESS) return names;
    for (DWORD index = 0;; ++index) {
        char name[512];
        // In: the size of the buffer; out: the length of the name without its terminator. It is
        // therefore set anew on each pass.
        DWORD length = sizeof(name);
        if (enumerate(key, index, name, &length) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

}  // namespace

ScratchRegistry::ScratchRegistry() {
    static int serial = 0;
    char name[96];
    // The process id keeps test programs running at the same time apart, and the serial keeps
    // scratch registries within one process apart: Software\PelorinTests\1234-1, then 1234-2.
    std::snprintf(name, sizeof(name), "Software\\PelorinTests\\%lu-%d", GetCurrentProcessId(), ++serial);
    path_ = name;
    // Both keys are created before the first redirection. Afterwards HKEY_CURRENT_USER means the
    // user key, and the classes key would end up inside it.
    user_ = CreateRealKey(HKEY_CURRENT_USER, path_ + "\\user");
    classes_ = CreateRealKey(HKEY_CURRENT_USER, path_ + "\\classes");
    RegOverridePredefKey(HKEY_CURRENT_USER, user_);
    RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_);
}

ScratchRegistry::~ScratchRegistry() {
    // The redirections end first, since path_ is relative to the real HKEY_CURRENT_USER; under the
    // redirection DeleteTree would look for it inside the scratch key.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(classes_);
    RegCloseKey(user_);
    DeleteTree(HKEY_CURRENT_USER, path_);
}

// Creates the key if missing. A null name writes the key's default value.
void SetRaw(HKEY root, const std::string& path, const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key = CreateRealKey(root, path);
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

void SetText(HKEY root, const std::string& path, const char* name, const std::string& text) {
    // The size includes the terminator that c_str provides: "ab" is stored as 3 bytes.
    SetRaw(root, path, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void SetNumber(HKEY root, const std::string& path, const char* name, DWORD number) {
    SetRaw(root, path, name, REG_DWORD, &number, sizeof(number));
}

// A missing key, a missing value and a failed read give the same result, with exists false.
RawValue GetRaw(HKEY root, const std::string& path, const char* name) {
    RawValue value;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return value;
    DWORD size = 0;
    // The first query gives the size, the second the data; the bytes are then cut to the size the
    // second reports.
    if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.bytes.resize(size);
        if (RegQueryValueExA(key, name, nullptr, &value.type, value.bytes.data(), &size) == ERROR_SUCCESS) {
            value.exists = true;
            value.bytes.resize(size);
        }
    }
    RegCloseKey(key);
    return value;
}

// Gives the bytes that SetText stores, so the result can be compared with GetRaw: "ab" becomes 61
// 62 00.
RawValue TextValue(const std::string& text) {
    RawValue value{true, REG_SZ, std::vector<BYTE>(text.begin(), text.end())};
    value.bytes.push_back(0);
    return value;
}

RawValue NumberValue(DWORD number) {
    // The bytes in memory order, lowest first on Windows: 1 becomes 01 00 00 00.
    const auto* bytes = reinterpret_cast<const BYTE*>(&number);
    return RawValue{true, REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof(number))};
}

bool KeyExists(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    // A key that refuses read access also counts as missing here, for instance after
    // MakeUnreadable.
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

std::vector<std::string> ValueNames(HKEY root, const std::string& path) {
    return Names(root, path, KEY_QUERY_VALUE, [](HKEY key, DWORD index, char* name, DWORD* length) {
        return RegEnumValueA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

namespace {

// Replaces a key's access list with the one an SDDL text gives.
void SetAccess(HKEY root, const std::string& path, const char* sddl) {
    HKEY key = nullptr;
    // Asks for the right to change the access list and nothing more. Windows grants that to a
    // key's owner even when the list itself grants nothing, so a restricted key can be opened up
    // again.
    if (RegOpenKeyExA(root, path.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS) return;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor, nullptr)) {
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        LocalFree(descriptor);
    }
    RegCloseKey(key);
}

// Creates the key if missing and leaves it with that access list alone.
void CreateWithAccess(HKEY root, const std::string& path, const char* sddl) {
    // SetAccess opens existing keys only, so the key is created first; its handle is not needed
    // further.
    RegCloseKey(CreateRealKey(root, path));
    SetAccess(root, path, sddl);
}

// Full access back for a key and every key below it, which a program may have
// made below a key a test had restricted.
void GrantAll(HKEY root, const std::string& path) {
    // The key's own list comes first: without it, a restricted key would refuse the enumeration
    // below. The entry grants Everyone full access.
    SetAccess(root, path, "D:(A;OICI;KA;;;WD)");
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, &key) != ERROR_SUCCESS) return;
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        // Key names have at most 255 characters, which leaves room for the terminator.
        char name[256];
        DWORD length = sizeof(name);
        if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    for (const std::string& name : names) GrantAll(root, path + "\\" + name);
}

}  // namespace

void DeleteTree(HKEY root, const std::string& path) {
    // Keys restricted by MakeReadOnly or MakeUnreadable would refuse deletion, so access is
    // restored beforehand. For a missing key these calls fail without effect.
    GrantAll(root, path);
    RegDeleteTreeA(root, path.c_str());
    RegDeleteKeyA(root, path.c_str());
}

// Protected, so nothing inherited from the parent grants more.
void MakeReadOnly(HKEY root, const std::string& path) {
    // The single entry gives Everyone read access.
    CreateWithAccess(root, path, "D:P(A;;KR;;;WD)");
}

void MakeUnreadable(HKEY root, const std::string& path) {
    // A list that is present but empty grants nobody access, unlike a missing list, which would
    // grant everybody everything.
    CreateWithAccess(root, path, "D:P");
}

void PrintTo(const RawValue& value, std::ostream* os) {
    if (!value.exists) {
        *os << "(no value)";
        return;
    }
    *os << "type " << value.type << ", " << value.bytes.size() << " bytes:";
    // Holds a space, two digits and the terminator.
    char hex[4];
    for (BYTE b : value.bytes) {
        std::snprintf(hex, sizeof(hex), " %02x", b);
        *os << hex;
    }
}

bool operator==(const RawValue& a, const RawValue& b) {
    // Two missing values are equal whatever their type and bytes hold, since GetRaw may have
    // filled those in before a read failed.
    return a.exists == b.exists && (!a.exists || (a.type == b.type && a.bytes == b.bytes));
}

}  // namespace testreg
