// How the program reads its own command line: the tail after its name, and its own path.
#include "app/CommandLine.h"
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

// An 8-bit line as 16-bit code units, each byte its own unit.
std::u16string Widen(const char* line) {
    std::u16string wide;
    for (const char* p = line; *p != '\0'; ++p) wide.push_back(static_cast<unsigned char>(*p));
    return wide;
}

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
    EXPECT_TRUE(cmdline::ExePath(Widen(GetParam().line).c_str()) == Widen(GetParam().exePath))
        << "the same line in 16-bit code units";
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

// A small file system for the splitting rule: "C:\\Palm" is the current folder, and paths are
// compared as Windows does, without regard to letter case.
std::u16string FakeKey(const std::u16string& path) {
    std::u16string full = path.rfind(u"C:\\", 0) == 0 ? path : u"C:\\Palm\\" + path;
    for (char16_t& c : full)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return full;
}

bool InFakeFolder(const std::u16string& path) {
    static const std::u16string files[] = {
        u"C:\\Palm\\Memo App.prc", u"C:\\Palm\\memo.pdb",           u"C:\\Palm\\Games\\chess.prc",
        u"C:\\a\"b.prc",           u"C:\\Palm\\Old Style Name.prc",
    };
    for (const std::u16string& file : files)
        if (FakeKey(file) == FakeKey(path)) return true;
    return false;
}

TEST(SplitFiles, SeveralPathsOnlyWhereTheWholeTailNamesNoFileAndEveryPieceNamesOne) {
    using Files = std::vector<std::u16string>;
    const struct {
        const char16_t* tail;
        Files files;  // empty: the tail taken whole, as one path
    } cases[] = {
        {u"", {}},
        {u"\"C:\\Palm\\Memo App.prc\"", {}},
        {u"C:\\Palm\\Old Style Name.prc", {}},
        {u"C:\\Palm\\memo.pdb", {}},
        {u"\"C:\\Palm\\Memo App.prc\" \"C:\\Palm\\memo.pdb\"",
         {u"C:\\Palm\\Memo App.prc", u"C:\\Palm\\memo.pdb"}},
        {u"C:\\Palm\\memo.pdb C:\\Palm\\Games\\chess.prc",
         {u"C:\\Palm\\memo.pdb", u"C:\\Palm\\Games\\chess.prc"}},
        {u"C:\\Palm\\memo.pdb \t \"C:\\Palm\\Memo App.prc\"  C:\\Palm\\Games\\chess.prc ",
         {u"C:\\Palm\\memo.pdb", u"C:\\Palm\\Memo App.prc", u"C:\\Palm\\Games\\chess.prc"}},
        {u"C:\\Palm\\\"Memo App\".prc memo.pdb", {u"C:\\Palm\\Memo App.prc", u"memo.pdb"}},
        {u"\"C:\\Palm\\memo.pdb\" ", {u"C:\\Palm\\memo.pdb"}},
        {u"C:\\a\"b.prc", {}},
        {u"C:\\a\"b.prc C:\\Palm\\memo.pdb", {}},
        {u"C:\\Palm\\memo.pdb C:\\PALM\\MEMO.PDB memo.pdb", {u"C:\\Palm\\memo.pdb"}},
        {u"C:\\Palm\\memo.pdb chess.prc", {}},
        {u"C:\\Palm\\memo.pdb \"\"", {}},
        {u"C:\\Palm\\Memo App.prc C:\\Palm\\memo.pdb", {}},
        {u"\"C:\\Palm\\memo.pdb C:\\Palm\\Games\\chess.prc\"", {}},
    };
    for (const auto& c : cases) {
        std::string shown;  // every tail here is ASCII
        for (const char16_t* p = c.tail; *p != u'\0'; ++p) shown.push_back(static_cast<char>(*p));
        SCOPED_TRACE(shown);
        EXPECT_EQ(cmdline::SplitFiles(c.tail, InFakeFolder, FakeKey), c.files);
    }
}
