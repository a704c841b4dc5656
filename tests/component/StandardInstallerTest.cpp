// Finding the standard installer through its three registry sources, and
// the launcher's return when nothing can be started.
#include "registry/StandardInstaller.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr char kSource1[] = "InstallBuddy.Document\\shell\\open\\command";
constexpr char kSource2[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
constexpr char kSource3[] = "Applications\\Instapp.exe\\shell\\open\\command";

struct SourcesCase {
    const char* what;
    std::optional<std::string> otherInstallerCommand;  // source 1
    std::optional<std::string> desktopFolder;          // source 2
    std::optional<std::string> standardCommand;        // source 3
    std::string expected;
};

class FindStandardInstaller : public testing::TestWithParam<SourcesCase> {
protected:
    testreg::ScratchRegistry registry;
};

TEST_P(FindStandardInstaller, TakesTheFirstSourceThatGivesAText) {
    const SourcesCase& c = GetParam();
    if (c.otherInstallerCommand) testreg::SetText(HKEY_CLASSES_ROOT, kSource1, "", *c.otherInstallerCommand);
    if (c.desktopFolder) testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", *c.desktopFolder);
    if (c.standardCommand) testreg::SetText(HKEY_CLASSES_ROOT, kSource3, "", *c.standardCommand);
    EXPECT_EQ(installer::FindStandardInstaller(), c.expected);
}

const std::string kLong(255, 'x');

INSTANTIATE_TEST_SUITE_P(
    Sources, FindStandardInstaller,
    testing::Values(
        SourcesCase{"no source", {}, {}, {}, ""},
        SourcesCase{"source 1, quoted placeholder",
                    "C:\\Other\\Inst.exe \"%1\"",
                    "C:\\Palm",
                    {},
                    "C:\\Other\\Inst.exe"},
        SourcesCase{"source 1, bare placeholder loses a character",
                    "C:\\Other\\Inst.exe %1",
                    {},
                    {},
                    "C:\\Other\\Inst.ex"},
        SourcesCase{"source 1 without placeholder", "C:\\Other\\Inst.exe", {}, {}, "C:\\Other\\Inst.exe"},
        SourcesCase{"source 1 in the standard quoted form",
                    "\"C:\\Other Folder\\Inst.exe\" \"%1\"",
                    {},
                    {},
                    "C:\\Other Folder\\Inst.exe"},
        SourcesCase{"source 1 is %1", "%1", "C:\\Palm", {}, "%1"},
        SourcesCase{"source 1, % second", "a%1", "C:\\Palm", {}, "a%1"},
        SourcesCase{"source 1, % third: empty, and no later source read", "ab%1", "C:\\Palm",
                    "C:\\Palm\\InstApp.exe %1", ""},
        SourcesCase{"source 1 empty is passed over", "", "C:\\Palm", {}, "C:\\Palm\\InstApp.exe"},
        SourcesCase{
            "source 1 of 255 characters counts as absent", kLong, "C:\\Palm", {}, "C:\\Palm\\InstApp.exe"},
        SourcesCase{
            "source 2 appends the installer", {}, "C:\\Palm Desktop", {}, "C:\\Palm Desktop\\InstApp.exe"},
        SourcesCase{"source 2 ending in a backslash", {}, "C:\\Palm\\", {}, "C:\\Palm\\\\InstApp.exe"},
        SourcesCase{"source 2 of 255 characters counts as absent",
                    {},
                    kLong,
                    "C:\\Palm\\InstApp.exe %1",
                    "C:\\Palm\\InstApp.exe"},
        SourcesCase{"source 3 alone", {}, {}, "C:\\Palm\\InstApp.exe %1", "C:\\Palm\\InstApp.exe"},
        SourcesCase{"source 3 quoted",
                    {},
                    {},
                    "\"C:\\Palm Desktop\\InstApp.exe\" \"%1\"",
                    "C:\\Palm Desktop\\InstApp.exe"},
        SourcesCase{"source 3, % first", {}, {}, "%1", "%1"}, SourcesCase{"source 3 empty", {}, "", "", ""}));

TEST(FindStandardInstallerAccess, SkipsASourceWhoseKeyRefusesFullAccess) {
    testreg::ScratchRegistry registry;
    testreg::SetText(HKEY_CLASSES_ROOT, kSource1, "", "C:\\Other\\Inst.exe \"%1\"");
    testreg::MakeReadOnly(HKEY_CLASSES_ROOT, kSource1);
    testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", "C:\\Palm");
    testreg::MakeReadOnly(HKEY_CURRENT_USER, kSource2);
    testreg::SetText(HKEY_CLASSES_ROOT, kSource3, "", "C:\\Std\\InstApp.exe %1");
    EXPECT_EQ(installer::FindStandardInstaller(), "C:\\Std\\InstApp.exe");
    testreg::MakeReadOnly(HKEY_CLASSES_ROOT, kSource3);
    EXPECT_EQ(installer::FindStandardInstaller(), "");
}

TEST(LaunchStandardInstaller, ReturnsWhenNothingCanBeStarted) {
    testreg::ScratchRegistry registry;
    const std::string folder = teststore::MakeScratchFolder("launch");
    CreateDirectoryA((folder + "\\InstApp.exe").c_str(), nullptr);
    const struct {
        const char* what;
        std::string desktopFolder;
    } cases[] = {
        {"no file there", folder + "\\missing"},
        {"a folder named like the installer", folder},
    };
    // A start that ends this process is the harness's to catch; one that
    // returns would leave the stand-in's note beside the installer.
    const auto noStartNoted = [](const std::string& installerFolder) {
        return GetFileAttributesA((installerFolder + "\\InstApp-started.log").c_str()) ==
               INVALID_FILE_ATTRIBUTES;
    };
    installer::LaunchStandardInstaller();  // nothing registered
    EXPECT_TRUE(noStartNoted(folder));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", c.desktopFolder);
        installer::LaunchStandardInstaller();
        EXPECT_TRUE(noStartNoted(c.desktopFolder));
    }
}

}  // namespace
