#include "ui/InstallDlgText.h"

#include <cstring>

namespace dlgtext {

bool IsLastUser(const char* lastUser, const char* name) {
    return lastUser[0] != '\0' && std::strcmp(lastUser, name) == 0;
}

std::u16string FileName(const std::u16string& path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

std::u16string FilesSummary(std::size_t count, const std::u16string& firstName) {
    if (count == 1) return firstName;
    std::u16string summary;
    for (const char digit : std::to_string(count)) summary.push_back(static_cast<char16_t>(digit));
    return summary + u" files:";
}

}  // namespace dlgtext
