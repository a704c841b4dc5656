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

}  // namespace cmdline
