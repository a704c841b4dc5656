#include "ui/InstallDlgText.h"

#include <cstring>

namespace dlgtext {

char* StripEnclosingQuotes(char* path) {
    if (path[0] != '"') return path;
    ++path;
    const std::size_t length = std::strlen(path);
    if (length > 0 && path[length - 1] == '"') path[length - 1] = '\0';
    return path;
}

bool IsLastUser(const char* lastUser, const char* name) {
    return lastUser[0] != '\0' && std::strcmp(lastUser, name) == 0;
}

std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FilesSummary(std::size_t count, const std::string& firstName) {
    if (count == 1) return firstName;
    return std::to_string(count) + " files:";
}

}  // namespace dlgtext
