#include "registry/ChoicePage.h"

#include "registry/RegistryLayout.h"

namespace choice {

namespace {

// Windows 11 reports itself as 10.0, from this build on.
constexpr unsigned long kFirstWindows11Build = 22000;

constexpr bool IsUnreservedInUri(const char* text) {
    for (; *text != '\0'; ++text) {
        const char c = *text;
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (!unreserved) return false;
    }
    return true;
}
// So the name goes into the query as it is: it is its own escaped form.
static_assert(IsUnreservedInUri(layout::kRegisteredAppName), "the registered name needs escaping in a URI");

}  // namespace

Page PageFor(const WindowsVersion& version) {
    if (version.major < 6) return Page::None;
    if (version.major < 10) return Page::AssociationDialog;
    return version.build >= kFirstWindows11Build ? Page::AppDefaults : Page::DefaultApps;
}

std::string SettingsUri(Page page) {
    if (page == Page::DefaultApps) return layout::kDefaultAppsUri;
    if (page != Page::AppDefaults) return std::string();
    std::string uri = layout::kDefaultAppsUri;
    uri += layout::kRegisteredAppQuery;
    uri += layout::kRegisteredAppName;
    return uri;
}

}  // namespace choice
