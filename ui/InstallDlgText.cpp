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

}  // namespace dlgtext
