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

UniqueKey OpenKey(HKEY root, const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return UniqueKey();
    return UniqueKey(key);
}

UniqueKey CreateKey(HKEY root, const char* path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return UniqueKey();
    return UniqueKey(key);
}

std::string ReadText(HKEY root, const char* path, const char* name) {
    const UniqueKey key = OpenKey(root, path);
    if (!key) return std::string();
    // One byte more than offered, so a value stored without its NUL still ends.
    char buffer[kTextBufferSize] = {};
    DWORD type = 0;
    DWORD size = kTextBufferSize - 1;
    if (RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
        return std::string();
    return std::string(buffer);
}

DWORD ReadNumber(HKEY root, const char* path, const char* name) {
    const UniqueKey key = OpenKey(root, path);
    if (!key) return 0;
    DWORD number = 0;
    DWORD type = 0;
    DWORD size = sizeof(number);
    if (RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) !=
        ERROR_SUCCESS)
        return 0;
    return number;
}

void WriteTexts(HKEY root, const char* path, std::initializer_list<TextValue> values) {
    const UniqueKey key = CreateKey(root, path);
    if (!key) return;
    for (const TextValue& value : values) SetText(key.get(), value.name, value.text);
}

void WriteText(HKEY root, const char* path, const char* name, const std::string& text) {
    WriteTexts(root, path, {{name, text}});
}

bool UpdateText(HKEY root, const char* path, const char* name, const std::string& text) {
    const UniqueKey key = CreateKey(root, path);
    if (!key) return false;
    // Room for one byte more than the text and its NUL, so that a longer value does not read as equal.
    const DWORD textSize = static_cast<DWORD>(text.size() + 1);
    std::string stored(text.size() + 2, '\0');
    DWORD type = 0;
    DWORD size = textSize + 1;
    if (RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(stored.data()), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ && size == textSize && stored.compare(0, textSize, text.c_str(), textSize) == 0)
        return false;
    return SetText(key.get(), name, text);
}

void WriteNumber(HKEY root, const char* path, const char* name, DWORD number) {
    const UniqueKey key = CreateKey(root, path);
    if (!key) return;
    RegSetValueExA(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
}

}  // namespace reg
