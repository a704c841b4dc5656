// Where the user is sent to make the program the default, by Windows version.
#include "registry/ChoicePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using choice::Page;

constexpr char kGeneral[] = "ms-settings:defaultapps";
constexpr char kOwnPage[] = "ms-settings:defaultapps?registeredAppUser=Pelorin";
constexpr char kMachinesPage[] = "ms-settings:defaultapps?registeredAppMachine=Pelorin";

TEST(ChoicePage, FollowsTheWindowsVersion) {
    const struct {
        const char* what;
        choice::WindowsVersion version;
        Page page;
        const char* uri;
    } cases[] = {
        {"XP", {5, 1, 2600, 0}, Page::None, ""},
        {"Server 2003", {5, 2, 3790, 0}, Page::None, ""},
        {"Vista", {6, 0, 6002, 0}, Page::AssociationDialog, ""},
        {"7", {6, 1, 7601, 0}, Page::AssociationDialog, ""},
        {"8.1", {6, 3, 9600, 0}, Page::AssociationDialog, ""},
        {"10, first", {10, 0, 10240, 0}, Page::DefaultApps, kGeneral},
        {"10, last", {10, 0, 19045, 5000}, Page::DefaultApps, kGeneral},
        {"11 21H2, before the update", {10, 0, 22000, 1816}, Page::DefaultApps, kGeneral},
        {"11 21H2, from the update", {10, 0, 22000, 1817}, Page::AppDefaults, kOwnPage},
        {"11 21H2, later", {10, 0, 22000, 2600}, Page::AppDefaults, kOwnPage},
        {"a build between 21H2 and 22H2", {10, 0, 22449, 5000}, Page::DefaultApps, kGeneral},
        {"11 22H2, revision unknown", {10, 0, 22621, 0}, Page::DefaultApps, kGeneral},
        {"11 22H2, before the update", {10, 0, 22621, 1554}, Page::DefaultApps, kGeneral},
        {"11 22H2, from the update", {10, 0, 22621, 1555}, Page::AppDefaults, kOwnPage},
        {"11 23H2, any revision", {10, 0, 22631, 0}, Page::AppDefaults, kOwnPage},
        {"11 24H2", {10, 0, 26100, 1}, Page::AppDefaults, kOwnPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choice::PageFor(c.version), c.page);
        EXPECT_EQ(choice::SettingsUri(c.page, false), c.uri);
        // The setup's registration for every user has a page of its own; the general page is one.
        EXPECT_EQ(choice::SettingsUri(c.page, true),
                  c.page == Page::AppDefaults ? std::string(kMachinesPage) : std::string(c.uri));
    }
}

}  // namespace
