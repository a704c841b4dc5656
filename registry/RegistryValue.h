// Reading and writing single registry values the way the program always does:
// keys opened or created with full access and closed as soon as their values
// are done; a key that will not open counts as missing, one that cannot be
// created has its values skipped.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace reg {

// Owns an open key; closes it once. Move-only, so no copy can close it twice.
class UniqueKey {
public:
    UniqueKey() = default;
    explicit UniqueKey(HKEY key) : key_(key) {}
    UniqueKey(UniqueKey&& other) noexcept : key_(other.release()) {}
    UniqueKey& operator=(UniqueKey&& other) noexcept;
    UniqueKey(const UniqueKey&) = delete;
    UniqueKey& operator=(const UniqueKey&) = delete;
    ~UniqueKey() { reset(); }

    HKEY get() const { return key_; }
    explicit operator bool() const { return key_ != nullptr; }
    HKEY release();
    void reset();

private:
    HKEY key_ = nullptr;
};

// Opens an existing key asking for full access; empty when that is refused.
UniqueKey OpenKey(HKEY root, const char* path);
// Creates a key (and any missing parents) or opens it, with full access.
UniqueKey CreateKey(HKEY root, const char* path);

// A text read into 256 bytes offering 255: a value that needs more, a missing
// value or key, and a key refusing full access all read as the empty text. The
// stored type is not looked at; the text ends at its first NUL.
std::string ReadText(HKEY root, const char* path, const char* name);

// A number read from a value's first bytes (fewer than 4 fill the low-order
// bytes); missing, refused or longer than 4 bytes reads as 0.
DWORD ReadNumber(HKEY root, const char* path, const char* name);

struct TextValue {
    const char* name;
    std::string text;
};

// Writes REG_SZ values (terminator counted) into one key, in the order given.
void WriteTexts(HKEY root, const char* path, std::initializer_list<TextValue> values);
void WriteText(HKEY root, const char* path, const char* name, const std::string& text);
void WriteNumber(HKEY root, const char* path, const char* name, DWORD number);
// Writes a REG_SZ value like WriteText unless the key holds exactly that value
// already (type and bytes); true when it wrote the value.
bool UpdateText(HKEY root, const char* path, const char* name, const std::string& text);

}  // namespace reg
