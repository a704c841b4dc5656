// How the framework forms the command-line tail: after the program's name, in bytes and in 16-bit units.
#include "framework/CommandTail.h"
#include "tests/support/CaseName.h"
#include "tests/support/CodePages.h"
#include "tests/support/LeadBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testtext::DoubleByteLeads;
using testtext::Latin1;
using testtext::NoLeadBytes;
using testtext::NoShortName;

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

// Short names of a volume that has them, for the paths the cases below name.
std::u16string KnownShortName(const std::u16string& path) {
    if (path == u"C:\\\u65E5\u672C\\a.prc") return u"C:\\65E5~1\\A.PRC";
    if (path == u"C:\\M\u0101ori.prc") return u"C:\\MAORI~1.PRC";
    return {};
}
// Short names turned off on an NTFS volume: the path comes back as it was given.
std::u16string SamePath(const std::u16string& path) {
    return path;
}

struct WideTailCase {
    const char* name;
    std::u16string line;
    cmdtail::ShortPathLookup shortPath;
    std::optional<std::string> tail;
};

class WideTail : public testing::TestWithParam<WideTailCase> {};

TEST_P(WideTail, IsTheTailInAnsiOrTheFilesShortPath) {
    const WideTailCase& c = GetParam();
    EXPECT_EQ(cmdtail::AnsiTail(c.line.c_str(), Latin1, c.shortPath), c.tail);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WideTail,
    testing::Values(
        // A tail the code page holds: its bytes, quotes and trailing blanks and all.
        WideTailCase{"Converts", u"\"C:\\P\\Pelorin.exe\" \"C:\\a b.prc\"  ", NoShortName,
                     "\"C:\\a b.prc\"  "},
        WideTailCase{"ConvertsToEightBits", u"P.exe C:\\M\u00FCnze.prc", NoShortName, "C:\\M\xFCnze.prc"},
        WideTailCase{"Switch", u"P.exe /u", NoShortName, "/u"},
        // Only the tail counts: the program's own folder may lie outside the code page.
        WideTailCase{"ProgramOutsideTheCodePage", u"\"C:\\\u65E5\u672C\\P.exe\" /i", NoShortName, "/i"},
        WideTailCase{"ProgramOutsideTheCodePageAlone", u"C:\\\u65E5\u672C\\P.exe", NoShortName, ""},
        // A file outside the code page: its short path, inside the same quotes.
        WideTailCase{"Quoted", u"P.exe \"C:\\\u65E5\u672C\\a.prc\"", KnownShortName, "\"C:\\65E5~1\\A.PRC\""},
        // Unquoted, the tail is the path, as the program's own path is shortened.
        WideTailCase{"Unquoted", u"P.exe C:\\\u65E5\u672C\\a.prc", KnownShortName, "C:\\65E5~1\\A.PRC"},
        WideTailCase{"Unclosed", u"P.exe \"C:\\\u65E5\u672C\\a.prc", KnownShortName, "\"C:\\65E5~1\\A.PRC"},
        // A letter the code page only approximates is no letter of it.
        WideTailCase{"Approximated", u"P.exe \"C:\\M\u0101ori.prc\"", KnownShortName, "\"C:\\MAORI~1.PRC\""},
        // A blank after the closing quote keeps that quote in the path, as in the dialog: no such file.
        WideTailCase{"BlankAfterTheQuote", u"P.exe \"C:\\\u65E5\u672C\\a.prc\" ", KnownShortName,
                     std::nullopt},
        // No ANSI path names the file: nothing rather than a path to another file, or to none.
        WideTailCase{"NoShortName", u"P.exe \"C:\\\u65E5\u672C\\a.prc\"", NoShortName, std::nullopt},
        WideTailCase{"ShortNamesOff", u"P.exe \"C:\\\u65E5\u672C\\a.prc\"", SamePath, std::nullopt}),
    CaseName<WideTailCase>);

}  // namespace
