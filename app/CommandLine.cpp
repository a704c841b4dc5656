#include "app/CommandLine.h"

#include <cstring>

namespace cmdline {

std::string ExePath(const char* line) {
    if (line[0] == '"') {
        const char* start = line + 1;
        const char* end = std::strchr(start, '"');
        return end ? std::string(start, end) : std::string(start);
    }
    const char* end = std::strchr(line, ' ');
    return end ? std::string(line, end) : std::string(line);
}

bool IsAbsolutePath(std::string_view path) {
    const auto isSlash = [](char c) { return c == '\\' || c == '/'; };
    const bool isDrive = path.size() >= 3 &&
                         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                         path[1] == ':' && isSlash(path[2]);
    return isDrive || (path.size() >= 2 && isSlash(path[0]) && isSlash(path[1]));
}

}  // namespace cmdline
