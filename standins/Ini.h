// A small INI file kept as its lines, with an index of its sections and keys
// so that a lookup does not scan the file. The stand-ins parse their store on
// every call (see Store.h), so lookups, not parsing, are what they repeat.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace standin {

// Sections and keys compare case-blind, as in the system's profile functions.
// Text after the first '=' is the value, with surrounding blanks and one pair
// of surrounding double quotes taken off; lines starting with ';' or '#' are
// comments; the first of two equal keys counts.
class Ini {
public:
    // The file at `path` whose text is `text` (LF or CR LF line ends).
    Ini(std::string path, std::string_view text);

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    // The keys (folded) of the section whose value, as Get gives it, is exactly
    // `value`, in no order: finding a user by name without reading every entry.
    const std::vector<std::string>& KeysWithValue(const std::string& section, const std::string& value) const;
    // The key's line is exactly what Set would write: Set would change nothing.
    bool IsSetTo(const std::string& section, const std::string& key, const std::string& value) const;
    // Replaces the key's line or adds one at the end of its section (or of the
    // file); false when the line was already exactly that.
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    // False when there was no such key.
    bool Erase(const std::string& section, const std::string& key);
    // The lines with CR LF endings, as Save writes them.
    std::string Text() const;
    // Writes Text() to the file; false when the file cannot be written.
    bool Save() const;

private:
    // Index of the key's line, or of the line after the section's last
    // non-blank line when the key is missing (npos when the section is too).
    struct Place {
        size_t line;
        bool found;
    };
    Place Find(const std::string& section, const std::string& key) const;
    void BuildIndex();

    std::string path_;
    std::vector<std::string> lines_;
    // Folded "section\nkey" to the line of its first entry; folded section to
    // the line after its last entry (or after its first header when empty).
    std::unordered_map<std::string, size_t> keyLines_;
    std::unordered_map<std::string, size_t> sectionEnds_;
    // Folded section and "\n" and value to the keys with that value; made on first use.
    mutable std::unordered_map<std::string, std::vector<std::string>> valueKeys_;
    mutable bool valueKeysReady_ = false;
};

}  // namespace standin
