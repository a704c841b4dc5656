// How the program reads its own command line: its own path, and the files a tail names.
#include "app/Start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An 8-bit line as 16-bit code units, each byte its own unit.
std::u16string Widen(const char* line) {
    std::u16string wide;
    for (const char* p = line; *p != '\0'; ++p) wide.push_back(static_cast<unsigned char>(*p));
    return wide;
}

struct ExePathCase {
    const char* line;
    const char* exePath;
};

class ExePath : public testing::TestWithParam<ExePathCase> {};

TEST_P(ExePath, IsCutFromTheCommandLine) {
    EXPECT_EQ(start::ExePath(GetParam().line), GetParam().exePath);
    EXPECT_TRUE(start::ExePath(Widen(GetParam().line).c_str()) == Widen(GetParam().exePath))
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
    for (const auto& c : cases) EXPECT_EQ(start::IsAbsolutePath(c.path), c.absolute) << c.path;
}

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
        // Each naming as it stands: the selection takes the file once.
        {u"C:\\Palm\\memo.pdb C:\\PALM\\MEMO.PDB memo.pdb",
         {u"C:\\Palm\\memo.pdb", u"C:\\PALM\\MEMO.PDB", u"memo.pdb"}},
        {u"C:\\Palm\\memo.pdb chess.prc", {}},
        {u"C:\\Palm\\memo.pdb \"\"", {}},
        {u"C:\\Palm\\Memo App.prc C:\\Palm\\memo.pdb", {}},
        {u"\"C:\\Palm\\memo.pdb C:\\Palm\\Games\\chess.prc\"", {}},
    };
    for (const auto& c : cases) {
        std::string shown;  // every tail here is ASCII
        for (const char16_t* p = c.tail; *p != u'\0'; ++p) shown.push_back(static_cast<char>(*p));
        SCOPED_TRACE(shown);
        EXPECT_EQ(start::SplitFiles(c.tail, InFakeFolder), c.files);
    }
}

TEST(ReadStart, ASwitchIsTheWholeTailAndAnythingElseIsFiles) {
    using start::Mode;
    using Files = std::vector<std::u16string>;
    const struct {
        const char16_t* tail;
        Mode mode;
        Files files;
    } cases[] = {
        {u"", Mode::ReadyEveryone, {}},
        {u"/u", Mode::HandBack, {}},
        {u"/i", Mode::RegisterOnly, {}},
        {u"/ask", Mode::AskAgain, {}},
        // A switch with anything more, or in another case, is no switch: the dialog shows it as a path.
        {u"/i /u", Mode::Install, {u"/i /u"}},
        {u"/U", Mode::Install, {u"/U"}},
        {u"C:\\Palm\\memo.pdb", Mode::Install, {u"C:\\Palm\\memo.pdb"}},
        {u"\"C:\\Palm\\Memo App.prc\"", Mode::Install, {u"C:\\Palm\\Memo App.prc"}},
        {u"C:\\Palm\\memo.pdb \"C:\\Palm\\Memo App.prc\" C:\\Palm\\Games\\chess.prc",
         Mode::Install,
         {u"C:\\Palm\\memo.pdb", u"C:\\Palm\\Memo App.prc", u"C:\\Palm\\Games\\chess.prc"}},
        // An older registration's unquoted path with blanks, and a name nothing on the disk has.
        {u"C:\\Palm\\Old Style Name.prc", Mode::Install, {u"C:\\Palm\\Old Style Name.prc"}},
        {u"\"C:\\Palm\\\u65E5\u672C.prc\"", Mode::Install, {u"C:\\Palm\\\u65E5\u672C.prc"}},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const char16_t* p = c.tail; *p != u'\0'; ++p)
            shown.push_back(*p < 0x80 ? static_cast<char>(*p) : '?');
        SCOPED_TRACE(shown);
        const start::Start begun = start::ReadStart(c.tail, InFakeFolder);
        EXPECT_EQ(begun.mode, c.mode);
        EXPECT_EQ(begun.files, c.files);
    }
}

TEST(ReadStart, ASwitchNamesNoFileEvenWhereAFileOfThatNameExists) {
    const auto everythingExists = [](const std::u16string&) { return true; };
    for (const char16_t* tail : {u"/u", u"/i", u"/ask"})
        EXPECT_TRUE(start::ReadStart(tail, everythingExists).files.empty());
}
