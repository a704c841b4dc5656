#include "registry/ChoicePage.h"

#include "registry/RegistryLayout.h"

namespace choice {

namespace {

// Windows 11 reports itself as 10.0. Its settings open at a registered application's own page
// from the April 2023 update of 21H2 (22000.1817) and of 22H2 (22621.1555), and in every later
// release; any other build opens the general page, which every Windows 10 and 11 has.
struct FirstRevision {
    unsigned long build;
    unsigned long revision;
};
constexpr FirstRevision kAppPageFrom[] = {{22000, 1817}, {22621, 1555}};
constexpr unsigned long kLastBuildWithoutAppPageAtFirst = 22621;

bool OpensTheAppPage(const WindowsVersion& version) {
    if (version.build > kLastBuildWithoutAppPageAtFirst) return true;
    for (const FirstRevision& first : kAppPageFrom)
        if (version.build == first.build) return version.revision >= first.revision;
    return false;
}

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
    return OpensTheAppPage(version) ? Page::AppDefaults : Page::DefaultApps;
}

std::string SettingsUri(Page page, bool registeredForMachine) {
    if (page == Page::DefaultApps) return layout::kDefaultAppsUri;
    if (page != Page::AppDefaults) return std::string();
    std::string uri = layout::kDefaultAppsUri;
    uri += registeredForMachine ? layout::kRegisteredAppMachineQuery : layout::kRegisteredAppUserQuery;
    uri += layout::kRegisteredAppName;
    return uri;
}

}  // namespace choice
