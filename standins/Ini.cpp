/*
 * Keeps the text as lines and looks keys up through maps of line numbers, so an edit touches only
 * its own entry while comments and order stay as they were. The constructor, Set and Erase change
 * the lines and then run BuildIndex, since an insertion or removal shifts every later number. Get,
 * IsSetTo, Set and Erase all go through Find, while KeysWithValue builds a reverse map on demand.
 * Edits stay in memory until Save.
 */
#include "standins/Ini.h"

#include <cstddef>
#include <cctype>
#include <fstream>
#include <utility>

namespace standin {

namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Parsed lines hold no '\n', so as a separator it keeps "ab" with "c" apart from "a" with "bc".
std::string KeyOf(const std::string& section, const std::string& key) {
    return Folded(section) + '\n' + Folded(key);
}

// The section name when the line is a section header.
std::optional<std::string> SectionOf(const std::string& line) {
    std::string text = Trim(line);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return Trim(text.substr(1, text.size() - 2));
}

// The value of an entry's line: after the first '=', blanks and one pair of quotes taken off.
std::string ValueOf(const std::string& line) {
    // Quotes come off after the outer trim, so blanks inside them survive: k = " x " gives x with
    // a blank on either side.
    std::string value = Trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

bool IsComment(const std::string& text) {
    return !text.empty() && (text[0] == ';' || text[0] == '#');
}

}  // namespace

Ini::Ini(std::string path, std::string_view text) : path_(std::move(path)) {
    // A final line end adds no empty line: "a\n" gives one line, so text written by Text() reads
    // back as the same lines.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
    BuildIndex();
}

void Ini::BuildIndex() {
    keyLines_.clear();
    sectionEnds_.clear();
    valueKeys_.clear();
    valueKeysReady_ = false;
    std::string section;
    bool inSection = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = SectionOf(lines_[i])) {
            section = Folded(*name);
            inSection = true;
            // emplace leaves a repeated header's earlier end in place; only an entry below the
            // repeat moves it.
            sectionEnds_.emplace(section, i + 1);
            continue;
        }
        std::string text = Trim(lines_[i]);
        size_t equals = text.find('=');
        if (!inSection || text.empty() || IsComment(text)) continue;
        // Blank and comment lines don't get here, so new keys go above those that trail a section:
        // with [A], x=1 and a blank line at 0 to 2, the end is 2.
        sectionEnds_[section] = i + 1;
        if (equals != std::string::npos)
            keyLines_.emplace(section + '\n' + Folded(Trim(text.substr(0, equals))), i);
    }
}

// Test found before reading the line: for a missing key it is an insertion point, possibly
// lines_.size() or npos.
Ini::Place Ini::Find(const std::string& section, const std::string& key) const {
    auto line = keyLines_.find(KeyOf(section, key));
    if (line != keyLines_.end()) return Place{line->second, true};
    auto end = sectionEnds_.find(Folded(section));
    return Place{end != sectionEnds_.end() ? end->second : std::string::npos, false};
}

std::optional<std::string> Ini::Get(const std::string& section, const std::string& key) const {
    Place place = Find(section, key);
    if (!place.found) return std::nullopt;
    return ValueOf(lines_[place.line]);
}

// The reference lasts only until the next BuildIndex, which clears the map. Values match
// case-sensitively.
const std::vector<std::string>& Ini::KeysWithValue(const std::string& section,
                                                   const std::string& value) const {
    if (!valueKeysReady_) {
        for (const auto& [sectionAndKey, line] : keyLines_) {
            const size_t newline = sectionAndKey.find('\n');
            const std::string sectionName = sectionAndKey.substr(0, newline);
            valueKeys_[sectionName + '\n' + ValueOf(lines_[line])].push_back(
                sectionAndKey.substr(newline + 1));
        }
        valueKeysReady_ = true;
    }
    static const std::vector<std::string> kNone;
    auto keys = valueKeys_.find(Folded(section) + '\n' + value);
    return keys != valueKeys_.end() ? keys->second : kNone;
}

bool Ini::IsSetTo(const std::string& section, const std::string& key, const std::string& value) const {
    Place place = Find(section, key);
    // Compares the raw line, so "Key = v" differs from "Key=v" although Get reads both alike.
    return place.found && lines_[place.line] == key + "=" + value;
}

bool Ini::Set(const std::string& section, const std::string& key, const std::string& value) {
    if (IsSetTo(section, key, value)) return false;
    std::string line = key + "=" + value;
    Place place = Find(section, key);
    if (place.found) {
        lines_[place.line] = line;
    } else if (place.line != std::string::npos) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(place.line), line);
    } else {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back(std::string());
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
    }
    BuildIndex();
    return true;
}

// Removes only the first of duplicate keys; the next one then becomes the value Get returns.
bool Ini::Erase(const std::string& section, const std::string& key) {
    Place place = Find(section, key);
    if (!place.found) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(place.line));
    BuildIndex();
    return true;
}

std::string Ini::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return text;
}

bool Ini::Save() const {
    // Opening truncates the file at once, so a failed write loses the old content. Binary mode
    // keeps "\r\n" from becoming "\r\r\n".
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << Text();
    // Flushed before the state is tested, so that a failure in writing buffered text shows in the
    // result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace standin
