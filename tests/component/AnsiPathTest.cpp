// The ANSI path that names a file for the sync libraries (cmdtail::AnsiPath): its own bytes,
// else its short path, else its folder's short path and its own name, else none, in which case
// the file is refused.
#include "framework/CommandTail.h"
#include "tests/support/CaseName.h"
#include "tests/support/CodePages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testtext::Latin1;

const std::u16string kFolder = u"C:\\\u65E5\u672C";
const std::u16string kShortFolder = u"C:\\65E5~1";

// Short names turned off: the look-up gives back what it was given (GetShortPathNameW on such a volume).
std::u16string SamePath(const std::u16string& path) {
    return path;
}

// The folder has a short name and the files in it none (made after short names were turned off):
// the folder's part of any path below it is shortened, the rest kept.
std::u16string FolderShortened(const std::u16string& path) {
    for (const std::u16string& folder : {kFolder, std::u16string(u"\u65E5\u672C")}) {
        if (path.compare(0, folder.size(), folder) != 0) continue;
        if (path.size() > folder.size() && path[folder.size()] != u'\\') continue;
        const std::u16string shortFolder = folder == kFolder ? kShortFolder : u"65E5~1";
        return shortFolder + path.substr(folder.size());
    }
    return path;
}

// Only the folder exists, so only it has a short path: the look-up fails for the file.
std::u16string OnlyTheFolderExists(const std::u16string& path) {
    return path == kFolder ? kShortFolder : std::u16string();
}

struct AnsiPathCase {
    const char* name;
    std::u16string path;
    cmdtail::ShortPathLookup shortPath;
    std::optional<std::string> ansi;  // nothing: refused
};

class AnsiPath : public testing::TestWithParam<AnsiPathCase> {};

TEST_P(AnsiPath, NamesTheSameFileOrNone) {
    const AnsiPathCase& c = GetParam();
    EXPECT_EQ(cmdtail::AnsiPath(c.path, Latin1, c.shortPath), c.ansi);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AnsiPath,
    testing::Values(
        // Its own bytes wherever they convert, whatever the look-up says.
        AnsiPathCase{"Converts", u"C:\\Palm\\M\u00FCnze.prc", SamePath, "C:\\Palm\\M\xFCnze.prc"},
        AnsiPathCase{"ConvertsWithoutAShortPath", u"C:\\Palm\\Memo.prc", OnlyTheFolderExists,
                     "C:\\Palm\\Memo.prc"},
        // Short names off: neither the path nor its folder shortens.
        AnsiPathCase{"ShortNamesOffFolderOutside", kFolder + u"\\Memo.prc", SamePath, std::nullopt},
        AnsiPathCase{"ShortNamesOffNameOutside", u"C:\\Palm\\\u65E5\u672C.prc", SamePath, std::nullopt},
        AnsiPathCase{"ShortNamesOffBareName", u"\u65E5\u672C.prc", SamePath, std::nullopt},
        // Only the folder shortens: the short path itself names the file where the name converts.
        AnsiPathCase{"FolderShortened", kFolder + u"\\M\u00FCnze.prc", FolderShortened,
                     "C:\\65E5~1\\M\xFCnze.prc"},
        AnsiPathCase{"FolderShortenedRelative", u"\u65E5\u672C\\Memo.prc", FolderShortened,
                     "65E5~1\\Memo.prc"},
        AnsiPathCase{"FolderShortenedNameOutside", kFolder + u"\\\u65E5\u672C.prc", FolderShortened,
                     std::nullopt},
        AnsiPathCase{"FolderShortenedEmojiName", kFolder + u"\\\U0001F600.pdb", FolderShortened,
                     std::nullopt},
        AnsiPathCase{"FolderShortenedApproximatedName", kFolder + u"\\M\u0101ori.prc", FolderShortened,
                     std::nullopt},
        // No short path for the file: its folder's and its own name.
        AnsiPathCase{"OnlyTheFolderHasAShortPath", kFolder + u"\\Memo.prc", OnlyTheFolderExists,
                     "C:\\65E5~1\\Memo.prc"},
        AnsiPathCase{"OnlyTheFolderHasAShortPathForwardSlash", kFolder + u"/Memo.prc", OnlyTheFolderExists,
                     "C:\\65E5~1\\Memo.prc"},
        AnsiPathCase{"OnlyTheFolderHasAShortPathNameOutside", kFolder + u"\\\u65E5\u672C.prc",
                     OnlyTheFolderExists, std::nullopt},
        AnsiPathCase{"FolderAlone", kFolder + u"\\", OnlyTheFolderExists, std::nullopt},
        AnsiPathCase{"AnotherFolder", u"C:\\\u0395\u03BB\u03BB\u03AC\u03B4\u03B1\\Memo.prc",
                     OnlyTheFolderExists, std::nullopt},
        AnsiPathCase{"NoLookUpAnswers", kFolder + u"\\Memo.prc", testtext::NoShortName, std::nullopt}),
    CaseName<AnsiPathCase>);

TEST(AnsiPath, GivesTheTailItsFolderRouteWithinTheTailsQuotes) {
    EXPECT_EQ(
        cmdtail::AnsiTail((u"P.exe \"" + kFolder + u"\\Memo.prc\"").c_str(), Latin1, OnlyTheFolderExists),
        "\"C:\\65E5~1\\Memo.prc\"");
    EXPECT_EQ(
        cmdtail::AnsiTail((u"P.exe \"" + kFolder + u"\\\u65E5.prc\"").c_str(), Latin1, OnlyTheFolderExists),
        std::nullopt);
}

}  // namespace
