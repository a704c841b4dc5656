#include "ui/InstallDlgText.h"

#include "framework/EnclosingQuotes.h"

#include <cstring>

namespace dlgtext {

char* StripEnclosingQuotes(char* path) {
    const quotes::Enclosed<char> enclosed = quotes::Enclosing(path);
    char* const inside = enclosed.opening ? path + 1 : path;
    if (enclosed.closing) inside[enclosed.inside.size()] = '\0';
    return inside;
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
