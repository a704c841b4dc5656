// Where the user is sent to make the program the default, by Windows version.
#include "registry/ChoicePage.h"

#include <gtest/gtest.h>

namespace {

using choice::Page;

TEST(ChoicePage, FollowsTheWindowsVersion) {
    const struct {
        const char* what;
        choice::WindowsVersion version;
        Page page;
        const char* uri;
    } cases[] = {
        {"XP", {5, 1, 2600}, Page::None, ""},
        {"Server 2003", {5, 2, 3790}, Page::None, ""},
        {"Vista", {6, 0, 6002}, Page::AssociationDialog, ""},
        {"7", {6, 1, 7601}, Page::AssociationDialog, ""},
        {"8.1", {6, 3, 9600}, Page::AssociationDialog, ""},
        {"10, first", {10, 0, 10240}, Page::DefaultApps, "ms-settings:defaultapps"},
        {"10, last", {10, 0, 19045}, Page::DefaultApps, "ms-settings:defaultapps"},
        {"11, first", {10, 0, 22000}, Page::AppDefaults, "ms-settings:defaultapps?registeredAppUser=Pelorin"},
        {"11, 24H2", {10, 0, 26100}, Page::AppDefaults, "ms-settings:defaultapps?registeredAppUser=Pelorin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choice::PageFor(c.version), c.page);
        EXPECT_EQ(choice::SettingsUri(c.page), c.uri);
    }
}

}  // namespace
