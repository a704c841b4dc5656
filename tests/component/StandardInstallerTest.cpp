// Finding the standard installer through its three registry sources, and
// starting it: directly, through the shell where it needs elevation, and the
// launcher's return when nothing can be started.
#include "registry/StandardInstaller.h"
#include "tests/support/Driver.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Sources 1 and 3 are keys under HKEY_CLASSES_ROOT whose default value is a command line. Source 2
// lies under HKEY_CURRENT_USER and holds a folder in its value Path.
constexpr char kSource1[] = "InstallBuddy.Document\\shell\\open\\command";
constexpr char kSource2[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
constexpr char kSource3[] = "Applications\\Instapp.exe\\shell\\open\\command";

struct SourcesCase {
    const char* what;
    // In these three fields an empty optional means that the value is not written at all, while an
    // empty string is written as an empty value. The table has cases for both.
    std::optional<std::string> otherInstallerCommand;  // source 1
    std::optional<std::string> desktopFolder;          // source 2
    std::optional<std::string> standardCommand;        // source 3
    std::string expected;
};

class FindStandardInstaller : public testing::TestWithParam<SourcesCase> {
protected:
    // googletest builds a new fixture for each case, so this is set up afresh before any value of
    // the case is written.
    testreg::ScratchRegistry registry;
};

// Writes only the sources the case names, then asks once. An empty value name stands for the key's
// default value.
TEST_P(FindStandardInstaller, TakesTheFirstSourceThatGivesAText) {
    const SourcesCase& c = GetParam();
    if (c.otherInstallerCommand) testreg::SetText(HKEY_CLASSES_ROOT, kSource1, "", *c.otherInstallerCommand);
    if (c.desktopFolder) testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", *c.desktopFolder);
    if (c.standardCommand) testreg::SetText(HKEY_CLASSES_ROOT, kSource3, "", *c.standardCommand);
    EXPECT_EQ(installer::FindStandardInstaller(), c.expected);
}

// With its terminator this fills 256 bytes. It has to be defined before the table that copies it.
const std::string kLong(255, 'x');

// In source 1 the first % cuts the text two characters before it, which removes a space and a
// quote. With a bare %1 only the space is there, so Inst.exe becomes Inst.ex. A % in first or
// second place cuts nothing, and in third place leaves an empty text, which still ends the search.
// Source 3 cuts one character before the %, so its bare form stays whole. A command that starts
// with a quote gives what stands between the first pair of quotes.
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

TEST(FindStandardInstallerAccess, ReadsAReadOnlySourceAndSkipsOneThatRefusesReading) {
    const struct {
        const char* what;
        // Takes away rights on one key; the two rows differ only in how much is taken.
        void (*restrict)(HKEY, const std::string&);
        const char* expected;
    } cases[] = {
        {"read-only, as a setup run elevated leaves them", testreg::MakeReadOnly, "C:\\Other\\Inst.exe"},
        {"refusing reading", testreg::MakeUnreadable, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testreg::ScratchRegistry registry;
        // The three sources name different folders, so the result tells which of them was read.
        // Only when all three are refused is it empty.
        testreg::SetText(HKEY_CLASSES_ROOT, kSource1, "", "C:\\Other\\Inst.exe \"%1\"");
        testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", "C:\\Palm");
        testreg::SetText(HKEY_CLASSES_ROOT, kSource3, "", "C:\\Std\\InstApp.exe %1");
        // The rights are cut only after all values are in place, since writing to a restricted key
        // could fail.
        c.restrict(HKEY_CLASSES_ROOT, kSource1);
        c.restrict(HKEY_CURRENT_USER, kSource2);
        c.restrict(HKEY_CLASSES_ROOT, kSource3);
        EXPECT_EQ(installer::FindStandardInstaller(), c.expected);
    }
}

TEST(FindStandardInstallerClasses, TheUsersLayerOfACommandComesFirst) {
    testreg::ScratchRegistry registry;
    testreg::SetText(HKEY_CLASSES_ROOT, kSource1, "", "C:\\Machine\\Inst.exe \"%1\"");
    // The same key path again, this time in the user's own classes and with another folder, so the
    // answer shows which layer was used.
    testreg::SetText(HKEY_CURRENT_USER, std::string("Software\\Classes\\") + kSource1, "",
                     "C:\\User\\Inst.exe \"%1\"");
    EXPECT_EQ(installer::FindStandardInstaller(), "C:\\User\\Inst.exe");
}

TEST(FindStandardInstallerExpansion, AnExpandableCommandIsExpandedBeforeTheCut) {
    SetEnvironmentVariableA("PELORIN_TEST_PALM", "C:\\Program Files\\Palm");
    // A null value removes the variable, so it is unset even if the surrounding environment had
    // it.
    SetEnvironmentVariableA("PELORIN_TEST_UNSET", nullptr);
    const struct {
        const char* what;
        const char* key;
        // The registry type decides: REG_EXPAND_SZ text has its variables replaced, while REG_SZ
        // text keeps its % signs, and the first of them then cuts.
        DWORD type;
        std::string command;
        std::string expected;
    } cases[] = {
        {"source 1 quoted", kSource1, REG_EXPAND_SZ, "\"%PELORIN_TEST_PALM%\\InstApp.exe\" \"%1\"",
         "C:\\Program Files\\Palm\\InstApp.exe"},
        {"source 3 plain", kSource3, REG_EXPAND_SZ, "%PELORIN_TEST_PALM%\\InstApp.exe %1",
         "C:\\Program Files\\Palm\\InstApp.exe"},
        // As ever, the first "%" cuts, one character before it.
        {"a variable that is not set stays", kSource3, REG_EXPAND_SZ,
         "C:\\%PELORIN_TEST_UNSET%\\InstApp.exe %1", "C:"},
        {"a REG_SZ is not expanded", kSource3, REG_SZ, "C:\\%PELORIN_TEST_PALM%\\InstApp.exe %1", "C:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testreg::ScratchRegistry registry;
        // Written raw because the type varies from case to case. The size includes the terminating
        // zero, hence the 1 added.
        testreg::SetRaw(HKEY_CLASSES_ROOT, c.key, "", c.type, c.command.c_str(),
                        static_cast<DWORD>(c.command.size() + 1));
        EXPECT_EQ(installer::FindStandardInstaller(), c.expected);
    }
}

TEST(LaunchStandardInstaller, ReturnsWhenNothingCanBeStarted) {
    testreg::ScratchRegistry registry;
    const std::string folder = teststore::MakeScratchFolder("launch");
    // A folder by the installer's name makes the path exist without there being a program to
    // start.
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
        // Overwrites the Path of the round before; the scratch registry is shared by all rounds of
        // this test.
        testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", c.desktopFolder);
        installer::LaunchStandardInstaller();
        EXPECT_TRUE(noStartNoted(c.desktopFolder));
    }
}

// Stand-ins for the two ways of starting a program: they note what they were asked and answer as told.
struct StartCase {
    const char* what;
    DWORD createResult;
    bool openResult;
    // This and the next field are what the test expects, while the two before them are the answers
    // it feeds in.
    bool started;
    bool openedThroughTheShell;
};

std::vector<std::string> g_starts;
const StartCase* g_case = nullptr;

DWORD NotedCreate(const std::string& file, const std::string& commandLine) {
    g_starts.push_back("create " + file + " [" + commandLine + "]");
    return g_case->createResult;
}

bool NotedOpen(const std::string& file) {
    g_starts.push_back("open " + file);
    return g_case->openResult;
}

TEST(StartStandardInstaller, AStartRefusedForWantOfElevationIsMadeThroughTheShell) {
    testreg::ScratchRegistry registry;
    // The space in the folder name makes the quotes around the program in the command line matter.
    const std::string folder = teststore::MakeScratchFolder("Elevated Installer");
    const std::string exe = folder + "\\InstApp.exe";
    CloseHandle(CreateFileA(exe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    testreg::SetText(HKEY_CURRENT_USER, kSource2, "Path", folder);

    // Error 740 is the system's answer when a program needs elevation, and only that one leads to
    // the shell. In the last case the shell would succeed if asked, so a wrong second try would
    // show in both the result and the notes.
    const StartCase cases[] = {
        {"started", ERROR_SUCCESS, false, true, false},
        {"elevation needed, and the shell starts it", 740, true, true, true},
        {"elevation needed, and the shell starts nothing", 740, false, false, true},
        {"another failure", ERROR_ACCESS_DENIED, true, false, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_case = &c;
        // Leaves only the calls of this round to compare.
        g_starts.clear();
        EXPECT_EQ(installer::StartStandardInstaller({NotedCreate, NotedOpen}), c.started);
        // The file is passed bare and the command line quoted. Comparing the whole list checks the
        // order too, and that nothing is started twice.
        std::vector<std::string> expected = {"create " + exe + " [\"" + exe + "\"]"};
        if (c.openedThroughTheShell) expected.push_back("open " + exe);
        EXPECT_EQ(g_starts, expected);
    }
}

TEST(StartStandardInstaller, TheShellsStartRunsTheProgram) {
    const std::string folder = teststore::MakeScratchFolder("Shell Start");
    const std::string exe = folder + "\\InstApp.exe";
    ASSERT_TRUE(CopyFileA((driver::BinFolder() + "\\InstApp.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(installer::kSystemStarters.open(exe));
    std::vector<std::string> starts;
    // The started program runs on its own, so its log may come later. The loop looks up to 100
    // times at 50 ms apart, about five seconds, and ends at the first line found.
    for (int attempt = 0; attempt < 100 && starts.empty(); ++attempt, Sleep(50))
        starts = teststore::ReadLines(folder + "\\InstApp-started.log");
    ASSERT_EQ(starts.size(), 1u);
    // The noted module path shows that the copy in this folder ran, and not the one it was copied
    // from.
    EXPECT_NE(starts[0].find("module=[" + exe + "]"), std::string::npos) << starts[0];
}

}  // namespace
