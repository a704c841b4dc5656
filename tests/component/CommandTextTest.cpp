// The text rules for installer commands, open commands and starting a program.
#include "registry/CommandText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row for the cut tests: the stored command, how far ahead of the first "%" to cut, and the
// program path that must come out. The paths are compared as whole strings, so one lost or spare
// character fails the row.
struct CutCase {
    std::string command;
    // Characters dropped directly ahead of the "%": 2 takes the space and the opening quote before
    // a quoted "%1", 1 takes just the space before a bare one. With fewer characters than this
    // before the "%" nothing is cut, so a%1 with 2 comes back whole while ab%1 with 2 comes back
    // empty.
    std::size_t cutBefore;
    std::string program;
};

class ProgramFromCommand : public testing::TestWithParam<CutCase> {};

TEST_P(ProgramFromCommand, CutsBeforeThePlaceholder) {
    // The cmdtext:: prefix is needed: unqualified, the name would mean the fixture class here.
    EXPECT_EQ(cmdtext::ProgramFromCommand(GetParam().command, GetParam().cutBefore), GetParam().program);
}

// In the row with the folder "100%" the first "%" is at index 6, so cutting 1 leaves the five
// characters C:\10 and the real placeholder further on has no say.
INSTANTIATE_TEST_SUITE_P(Commands, ProgramFromCommand,
                         testing::Values(
                             // Another installer's command: "%1" in quotes after a space.
                             CutCase{"C:\\Palm\\InstApp.exe \"%1\"", 2, "C:\\Palm\\InstApp.exe"},
                             // ... without quotes the cut takes the path's last character too.
                             CutCase{"C:\\Palm\\InstApp.exe %1", 2, "C:\\Palm\\InstApp.ex"},
                             CutCase{"C:\\Palm\\InstApp.exe", 2, "C:\\Palm\\InstApp.exe"},
                             // The standard quoted form comes out without the program's quotes.
                             CutCase{"\"C:\\Some Folder\\App.exe\" \"%1\"", 2, "C:\\Some Folder\\App.exe"},
                             CutCase{"\"C:\\Some Folder\\App.exe\" %1", 1, "C:\\Some Folder\\App.exe"},
                             CutCase{"\"C:\\Some Folder\\App.exe", 2, "C:\\Some Folder\\App.exe"},
                             // Where the "%" stands early.
                             CutCase{"%1", 2, "%1"}, CutCase{"a%1", 2, "a%1"}, CutCase{"ab%1", 2, ""},
                             CutCase{"%1", 1, "%1"}, CutCase{"a%1", 1, ""},
                             // The standard installer's own command: the path, a space, "%1".
                             CutCase{"C:\\Palm\\InstApp.exe %1", 1, "C:\\Palm\\InstApp.exe"},
                             // Only the first "%" counts.
                             CutCase{"C:\\100%\\x.exe %1", 1, "C:\\10"}, CutCase{"", 1, ""}));

TEST(InstallerInFolder, AppendsTheInstallerAsIs) {
    EXPECT_EQ(cmdtext::InstallerInFolder("C:\\Palm"), "C:\\Palm\\InstApp.exe");
    // The separator is added whether or not the folder already ends in one, so this folder gives
    // two.
    EXPECT_EQ(cmdtext::InstallerInFolder("C:\\Palm\\"), "C:\\Palm\\\\InstApp.exe");
}

TEST(OpenCommand, QuotesTheProgramAndTheFile) {
    EXPECT_EQ(cmdtext::OpenCommand("C:\\Program Files\\Pelorin.exe"),
              "\"C:\\Program Files\\Pelorin.exe\" \"%1\"");
    // Unlike the command, the icon entry takes the path without quotes, blanks and all.
    EXPECT_EQ(cmdtext::IconEntry("C:\\Program Files\\Pelorin.exe"), "C:\\Program Files\\Pelorin.exe,0");
}

struct LaunchCase {
    std::string path;
    std::vector<std::string> candidates;
};

class LaunchCandidates : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchCandidates, FollowTheExtensionSearch) {
    // Vectors compare element by element, so the order of the candidates counts as well as their
    // number.
    EXPECT_EQ(cmdtext::LaunchCandidates(GetParam().path), GetParam().candidates);
}

INSTANTIATE_TEST_SUITE_P(Paths, LaunchCandidates,
                         testing::Values(LaunchCase{"C:\\Palm\\InstApp.exe", {"C:\\Palm\\InstApp.exe"}},
                                         LaunchCase{"C:\\Palm\\InstApp",
                                                    {"C:\\Palm\\InstApp.com", "C:\\Palm\\InstApp.exe",
                                                     "C:\\Palm\\InstApp.bat", "C:\\Palm\\InstApp.cmd"}},
                                         // A dot in a folder name does not count; only the file-name part's.
                                         LaunchCase{"C:\\v1.0\\InstApp",
                                                    {"C:\\v1.0\\InstApp.com", "C:\\v1.0\\InstApp.exe",
                                                     "C:\\v1.0\\InstApp.bat", "C:\\v1.0\\InstApp.cmd"}},
                                         LaunchCase{"C:/Palm/InstApp.exe", {"C:/Palm/InstApp.exe"}},
                                         LaunchCase{"C:InstApp.exe", {"C:InstApp.exe"}},
                                         LaunchCase{"InstApp.exe", {".\\InstApp.exe"}},
                                         LaunchCase{"InstApp",
                                                    {".\\InstApp.com", ".\\InstApp.exe", ".\\InstApp.bat",
                                                     ".\\InstApp.cmd"}}));

TEST(LaunchCommandLine, QuotesAPathWithBlanksOnly) {
    EXPECT_EQ(cmdtext::LaunchCommandLine("C:\\Palm\\InstApp.exe"), "C:\\Palm\\InstApp.exe");
    EXPECT_EQ(cmdtext::LaunchCommandLine("C:\\Palm Desktop\\InstApp.exe"),
              "\"C:\\Palm Desktop\\InstApp.exe\"");
    // A tab asks for quotes just as a space does, and the text between them stays unchanged.
    EXPECT_EQ(cmdtext::LaunchCommandLine("C:\\Palm\tDesktop\\InstApp"), "\"C:\\Palm\tDesktop\\InstApp\"");
}

}  // namespace
