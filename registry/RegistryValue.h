// Reading and writing single registry values the way the program always does:
// a key is opened for reading with read access only, created or opened for
// writing with the access a write needs, and closed as soon as its values are
// done. A key that will not open for reading counts as missing; one that cannot
// be created or opened for writing has its values skipped.
#pragma once

#include <windows.h>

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

// Opens an existing key to read its values; empty when that is refused, and `error` (when given)
// then says why.
UniqueKey OpenKey(HKEY root, const char* path, LONG* error = nullptr);
// Creates a key (and any missing parents) or opens it, to set its values; empty
// when that fails, and `error` (when given) then says why.
UniqueKey CreateKey(HKEY root, const char* path, LONG* error = nullptr);

// A text value as read into 256 bytes offering 255. `found` tells that the key
// holds a value of that name, even one too long to read; `text` is what could be
// read (empty for a value that needs more), up to its first NUL.
struct StoredText {
    bool found = false;
    DWORD type = REG_NONE;
    std::string text;
};
StoredText ReadStoredText(HKEY root, const char* path, const char* name);

// The text of a value as above: a value that needs more, a missing value or key,
// and a key refusing reading all read as the empty text. The stored type is not
// looked at.
std::string ReadText(HKEY root, const char* path, const char* name);

// A number read from a value's first bytes (fewer than 4 fill the low-order
// bytes); missing, refused or longer than 4 bytes reads as 0.
DWORD ReadNumber(HKEY root, const char* path, const char* name);

// How a stored value compares with the REG_SZ value a text is written as: the
// same type and bytes, terminator included, or anything else.
enum class Holds { Nothing, Same, Other };
Holds Compare(HKEY root, const char* path, const char* name, const std::string& text);
// The same for a key already open to read, so that one open serves all of its values; no key
// (nullptr) holds nothing.
Holds Compare(HKEY key, const char* name, const std::string& text);

// What became of a write: done, refused (the key may not be created or opened
// for writing: ERROR_ACCESS_DENIED), or failed otherwise.
enum class Written { Yes, Refused, Failed };

// Writes a REG_SZ value, its terminator counted.
Written WriteText(HKEY root, const char* path, const char* name, const std::string& text);
void WriteNumber(HKEY root, const char* path, const char* name, DWORD number);
// Writes a REG_SZ value like WriteText unless the key holds exactly that value
// already (type and bytes); true when it wrote the value.
bool UpdateText(HKEY root, const char* path, const char* name, const std::string& text);

}  // namespace reg
