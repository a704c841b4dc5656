// How the program reads its own command line: the tail after its name, and its own path.
#include "app/CommandLine.h"
#include "framework/CommandTail.h"
#include "tests/support/LeadBytes.h"

#include <gtest/gtest.h>

namespace {

using testtext::DoubleByteLeads;
using testtext::NoLeadBytes;

struct TailCase {
    const char* line;
    const char* tail;
};

class CommandTail : public testing::TestWithParam<TailCase> {};

TEST_P(CommandTail, IsTheLineAfterTheNameAndItsBlanks) {
    EXPECT_STREQ(cmdtail::Tail(GetParam().line, NoLeadBytes), GetParam().tail);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandTail,
    testing::Values(TailCase{"\"C:\\Program Files\\Pelorin.exe\" C:\\a b.prc", "C:\\a b.prc"},
                    TailCase{"\"C:\\P\\Pelorin.exe\"/u", "/u"}, TailCase{"C:\\P\\Pelorin.exe /i", "/i"},
                    TailCase{"C:\\P\\Pelorin.exe \t  /i", "/i"}, TailCase{"C:\\P\\Pelorin.exe", ""},
                    TailCase{"C:\\P\\Pelorin.exe   ", ""}, TailCase{"\"C:\\P\\Pelorin.exe\"", ""},
                    // An unquoted path with a space: the rest of it starts the tail.
                    TailCase{"C:\\Program Files\\Pelorin.exe", "Files\\Pelorin.exe"},
                    // An unclosed quote: the name takes the whole line.
                    TailCase{"\"C:\\P\\Pelorin.exe /u", ""},
                    // Trailing blanks and quotes of the tail stay.
                    TailCase{"P.exe \"C:\\a b.prc\"  ", "\"C:\\a b.prc\"  "},
                    TailCase{"P.exe\x01\x1f x", "x"}, TailCase{"", ""}));

TEST(CommandTail, KeepsATrailByteThatLooksLikeAQuoteInsideTheName) {
    // 0x82 0x22: one double-byte character whose second byte is the quote's code.
    const char line[] = "\"C:\\\x82\"dir\\P.exe\" file.prc";
    EXPECT_STREQ(cmdtail::Tail(line, DoubleByteLeads), "file.prc");
    EXPECT_STREQ(cmdtail::Tail(line, NoLeadBytes), "dir\\P.exe\" file.prc");
}

struct ExePathCase {
    const char* line;
    const char* exePath;
};

class ExePath : public testing::TestWithParam<ExePathCase> {};

TEST_P(ExePath, IsCutFromTheCommandLine) {
    EXPECT_EQ(cmdline::ExePath(GetParam().line), GetParam().exePath);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ExePath,
    testing::Values(ExePathCase{"\"C:\\Program Files\\Pelorin.exe\" C:\\a.prc",
                                "C:\\Program Files\\Pelorin.exe"},
                    ExePathCase{"\"C:\\Program Files\\Pelorin.exe\"", "C:\\Program Files\\Pelorin.exe"},
                    ExePathCase{"C:\\Palm\\Pelorin.exe /i", "C:\\Palm\\Pelorin.exe"},
                    // Unquoted: the path ends at its first space, even inside the folder name.
                    ExePathCase{"C:\\Program Files\\Pelorin.exe", "C:\\Program"},
                    // Only a space ends it, not a tab.
                    ExePathCase{"C:\\Palm\\Pelorin.exe\t/i", "C:\\Palm\\Pelorin.exe\t/i"},
                    ExePathCase{"\"C:\\Palm\\Pelorin.exe /u", "C:\\Palm\\Pelorin.exe /u"},
                    ExePathCase{"\"\" x", ""}, ExePathCase{"", ""}));

TEST(IsAbsolutePath, OnlyADriveWithItsRootOrAUncPath) {
    const struct {
        const char* path;
        bool absolute;
    } cases[] = {
        {"C:\\Palm\\Pelorin.exe", true},
        {"c:/Palm/Pelorin.exe", true},
        {"\\\\server\\share\\Pelorin.exe", true},
        {"//server/share/Pelorin.exe", true},
        {"Pelorin.exe", false},
        {".\\Pelorin.exe", false},
        {"..\\Palm\\Pelorin.exe", false},
        {"\\Palm\\Pelorin.exe", false},
        {"C:Pelorin.exe", false},
        {"1:\\Pelorin.exe", false},
        {"C:", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(cmdline::IsAbsolutePath(c.path), c.absolute) << c.path;
}

}  // namespace
