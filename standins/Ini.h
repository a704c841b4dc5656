// A small INI file read afresh whenever one is made, so that a change written
// by a test between two calls is always seen (the system's profile functions
// may serve a cached copy when the file time has not moved on).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

// Sections and keys compare case-blind, as in the system's profile functions.
// Text after the first '=' is the value, with surrounding blanks and one pair
// of surrounding double quotes taken off; lines starting with ';' or '#' are
// comments; the first of two equal keys counts.
class Ini {
public:
    // A missing or unreadable file reads as empty.
    explicit Ini(std::string path);

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    // Replaces the key's line or adds one at the end of its section (or of the file).
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void Erase(const std::string& section, const std::string& key);
    // Writes the lines back with CR LF endings; false when the file cannot be written.
    bool Save() const;

private:
    // Index of the key's line, or of the line after the section's last
    // non-blank line when the key is missing (npos when the section is too).
    struct Place {
        size_t line;
        bool found;
    };
    Place Find(const std::string& section, const std::string& key) const;

    std::string path_;
    std::vector<std::string> lines_;
};

}  // namespace standin
