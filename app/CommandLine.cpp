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

}  // namespace cmdline
