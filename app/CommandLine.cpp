#include "app/CommandLine.h"

#include <string_view>

namespace cmdline {

namespace {

template <class Char>
std::basic_string<Char> PathOf(std::basic_string_view<Char> line) {
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        return std::basic_string<Char>(line.substr(0, line.find('"')));
    }
    return std::basic_string<Char>(line.substr(0, line.find(' ')));
}

}  // namespace

std::string ExePath(const char* line) {
    return PathOf<char>(line);
}

std::u16string ExePath(const char16_t* line) {
    return PathOf<char16_t>(line);
}

namespace {

template <class Char>
bool IsAbsolute(std::basic_string_view<Char> path) {
    const auto isSlash = [](Char c) { return c == '\\' || c == '/'; };
    const bool isDrive = path.size() >= 3 &&
                         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                         path[1] == ':' && isSlash(path[2]);
    return isDrive || (path.size() >= 2 && isSlash(path[0]) && isSlash(path[1]));
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
    return IsAbsolute(path);
}

bool IsAbsolutePath(std::u16string_view path) {
    return IsAbsolute(path);
}

}  // namespace cmdline
