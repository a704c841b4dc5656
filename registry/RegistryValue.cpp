#include "registry/RegistryValue.h"

namespace reg {

namespace {

constexpr DWORD kTextBufferSize = 256;

// REG_SZ with its terminator counted.
bool SetText(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace

UniqueKey& UniqueKey::operator=(UniqueKey&& other) noexcept {
    // Without this check, assigning an object to itself would close its key in reset and leave it
    // empty.
    if (this != &other) {
        reset();
        key_ = other.release();
    }
    return *this;
}

HKEY UniqueKey::release() {
    HKEY key = key_;
    key_ = nullptr;
    return key;
}

void UniqueKey::reset() {
    if (key_ != nullptr) RegCloseKey(key_);
    key_ = nullptr;
}

UniqueKey OpenKey(HKEY root, const char* path, LONG* error) {
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExA(root, path, 0, KEY_QUERY_VALUE, &key);
    if (error != nullptr) *error = result;
    if (result != ERROR_SUCCESS) return UniqueKey();
    return UniqueKey(key);
}

UniqueKey CreateKey(HKEY root, const char* path, LONG* error) {
    HKEY key = nullptr;
    // KEY_SET_VALUE does not include the right to query, so a handle from here cannot serve a
    // read.
    const LONG result = RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                        nullptr, &key, nullptr);
    if (error != nullptr) *error = result;
    if (result != ERROR_SUCCESS) return UniqueKey();
    return UniqueKey(key);
}

StoredText ReadStoredText(HKEY root, const char* path, const char* name) {
    StoredText stored;
    const UniqueKey key = OpenKey(root, path);
    if (!key) return stored;
    // One byte more than offered, so a value stored without its NUL still ends.
    char buffer[kTextBufferSize] = {};
    DWORD size = kTextBufferSize - 1;
    const LONG result =
        RegQueryValueExA(key.get(), name, nullptr, &stored.type, reinterpret_cast<BYTE*>(buffer), &size);
    // A value that needs more than the 255 bytes offered counts as found but leaves the text
    // empty, as the buffer's contents are then undefined. `found` is what tells it from a missing
    // value.
    stored.found = result == ERROR_SUCCESS || result == ERROR_MORE_DATA;
    if (result == ERROR_SUCCESS) stored.text = buffer;
    return stored;
}

std::string ReadText(HKEY root, const char* path, const char* name) {
    return ReadStoredText(root, path, name).text;
}

DWORD ReadNumber(HKEY root, const char* path, const char* name) {
    const UniqueKey key = OpenKey(root, path);
    if (!key) return 0;
    // Starts at zero so that a value shorter than four bytes leaves the upper bytes clear.
    DWORD number = 0;
    DWORD type = 0;
    DWORD size = sizeof(number);
    if (RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) !=
        ERROR_SUCCESS)
        return 0;
    return number;
}

Holds Compare(HKEY root, const char* path, const char* name, const std::string& text) {
    return Compare(OpenKey(root, path).get(), name, text);
}

Holds Compare(HKEY key, const char* name, const std::string& text) {
    if (key == nullptr) return Holds::Nothing;
    // Room for one byte more than the text and its NUL, so that a longer value does not read as equal.
    const DWORD textSize = static_cast<DWORD>(text.size() + 1);
    std::string stored(text.size() + 2, '\0');
    DWORD type = 0;
    DWORD size = textSize + 1;
    const LONG result =
        RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(stored.data()), &size);
    if (result == ERROR_MORE_DATA) return Holds::Other;
    if (result != ERROR_SUCCESS) return Holds::Nothing;
    const bool same =
        type == REG_SZ && size == textSize && stored.compare(0, textSize, text.c_str(), textSize) == 0;
    return same ? Holds::Same : Holds::Other;
}

Written WriteText(HKEY root, const char* path, const char* name, const std::string& text) {
    LONG error = ERROR_SUCCESS;
    const UniqueKey key = CreateKey(root, path, &error);
    // Refused comes only from opening the key; a failure to set the value afterwards is Failed,
    // whatever its error code.
    if (!key) return error == ERROR_ACCESS_DENIED ? Written::Refused : Written::Failed;
    return SetText(key.get(), name, text) ? Written::Yes : Written::Failed;
}

bool UpdateText(HKEY root, const char* path, const char* name, const std::string& text) {
    if (Compare(root, path, name, text) == Holds::Same) return false;
    return WriteText(root, path, name, text) == Written::Yes;
}

void WriteNumber(HKEY root, const char* path, const char* name, DWORD number) {
    const UniqueKey key = CreateKey(root, path);
    if (!key) return;
    RegSetValueExA(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
}

}  // namespace reg
