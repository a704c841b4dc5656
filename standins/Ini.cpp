#include "standins/Ini.h"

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

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The section name when the line is a section header.
std::optional<std::string> SectionOf(const std::string& line) {
    std::string text = Trim(line);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return Trim(text.substr(1, text.size() - 2));
}

bool IsComment(const std::string& text) {
    return !text.empty() && (text[0] == ';' || text[0] == '#');
}

}  // namespace

Ini::Ini(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
    }
}

Ini::Place Ini::Find(const std::string& section, const std::string& key) const {
    bool inside = false;
    Place end{std::string::npos, false};
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = SectionOf(lines_[i])) {
            inside = SameText(*name, section);
            if (inside && end.line == std::string::npos) end.line = i + 1;
            continue;
        }
        std::string text = Trim(lines_[i]);
        if (!inside || text.empty() || IsComment(text)) continue;
        size_t equals = text.find('=');
        if (equals != std::string::npos && SameText(Trim(text.substr(0, equals)), key)) return Place{i, true};
        end.line = i + 1;
    }
    return end;
}

std::optional<std::string> Ini::Get(const std::string& section, const std::string& key) const {
    Place place = Find(section, key);
    if (!place.found) return std::nullopt;
    const std::string& line = lines_[place.line];
    std::string value = Trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

void Ini::Set(const std::string& section, const std::string& key, const std::string& value) {
    std::string line = key + "=" + value;
    Place place = Find(section, key);
    if (place.found) {
        lines_[place.line] = line;
    } else if (place.line != std::string::npos) {
        lines_.insert(lines_.begin() + place.line, line);
    } else {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back(std::string());
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
    }
}

void Ini::Erase(const std::string& section, const std::string& key) {
    Place place = Find(section, key);
    if (place.found) lines_.erase(lines_.begin() + place.line);
}

bool Ini::Save() const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines_) out << line << "\r\n";
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace standin
