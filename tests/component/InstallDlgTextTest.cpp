// The install dialog's text rules: which user was the last one chosen, and what
// the list shows of a file.
#include "ui/InstallDlgText.h"
#include "tests/support/TableTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The texts the rules word things with, in English.
const uitext::Source kEnglish = tabletext::Texts();

struct LastUserCase {
    const char* lastUser;
    const char* name;
    bool matches;
};

class IsLastUser : public testing::TestWithParam<LastUserCase> {};

TEST_P(IsLastUser, ComparesTheNamesByteForByte) {
    // The name comes from its own buffer, as the library's names do, so equal
    // literals merged by the compiler cannot hide a comparison of pointers.
    const std::string name = GetParam().name;
    EXPECT_EQ(dlgtext::IsLastUser(GetParam().lastUser, name.c_str()), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Names, IsLastUser,
    testing::Values(LastUserCase{"Grace", "Grace", true}, LastUserCase{"Grace", "grace", false},
                    LastUserCase{"Grace", "Grac", false}, LastUserCase{"Grac", "Grace", false},
                    LastUserCase{"Grace", "Grace ", false}, LastUserCase{"Grace", "", false},
                    // Nothing stored: not even an unnamed user matches.
                    LastUserCase{"", "", false}, LastUserCase{"", "Grace", false},
                    LastUserCase{"J\xF6rg", "J\xF6rg", true},
                    // No case folding of 8-bit letters either.
                    LastUserCase{"J\xF6rg", "J\xD6rg", false}, LastUserCase{"J\xF6rg", "J\xF7rg", false}));

}  // namespace

TEST(FilesShown, ByNameAndOneFileByNameAlone) {
    const struct {
        const char16_t* path;
        const char16_t* name;
    } names[] = {
        {u"C:\\Palm\\Memo App.prc", u"Memo App.prc"},
        {u"\\\\server\\share\\x.pdb", u"x.pdb"},
        {u"C:/Palm/y.pqa", u"y.pqa"},
        {u"z.prc", u"z.prc"},
        {u"C:\\Palm\\", u""},
        {u"C:\\\u65E5\u672C\\\u65E5\u672C.prc", u"\u65E5\u672C.prc"},
    };
    for (const auto& c : names) EXPECT_EQ(dlgtext::FileName(c.path), c.name);
}

// The line is the list's label: "&" marks its access key, F for files.
TEST(FilesShown, TheLineAboveTheListSaysHowManyAndHowManyCanBeInstalled) {
    const struct {
        std::size_t count;
        std::size_t installable;
        const char16_t* summary;
    } cases[] = {
        {1, 1, u"&File: Memo App.prc"},
        {1, 0, u"This &file cannot be installed:"},
        {3, 3, u"3 &files:"},
        {12, 12, u"12 &files:"},
        {5, 3, u"5 &files, 3 can be installed:"},
        {2, 1, u"2 &files, 1 can be installed:"},
        {4, 0, u"None of these &files can be installed:"},
        // Every file removed.
        {0, 0, u"No &files: drop files here to add them"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dlgtext::FilesSummary(c.count, c.installable, u"Memo App.prc", kEnglish), c.summary)
            << c.count << " files, " << c.installable << " installable";
    // A file's own "&" is shown, not taken for the access key.
    EXPECT_EQ(dlgtext::FilesSummary(1, 1, u"Tom & Jerry&.prc", kEnglish), u"&File: Tom && Jerry&&.prc");
}

handheld::Verdict Handheld(const char16_t* name, handheld::Kind kind, std::uint64_t size) {
    handheld::Verdict verdict;
    verdict.outcome = handheld::Outcome::Handheld;
    verdict.name = name;
    verdict.kind = kind;
    verdict.size = size;
    return verdict;
}

handheld::Verdict Refused(handheld::Outcome outcome) {
    handheld::Verdict verdict;
    verdict.outcome = outcome;
    verdict.size = 61440;
    verdict.lookAlike = handheld::LookAlike::ProgramDebugDatabase;
    verdict.damage = handheld::Damage::RecordPastEnd;
    verdict.record = 2;
    verdict.systemReason = u"Access denied.";
    return verdict;
}

// A handheld file by its name on the handheld, kind and size; any other by its own name and
// why, never queued; a path that names no file, unchecked, by its name alone and queued.
TEST(FilesShown, EachFileByItsNameOnTheHandheldOrWithWhyItCannotBeInstalled) {
    const struct {
        const char* what;
        std::optional<handheld::Verdict> verdict;
        dlgtext::FileRow row;
        const char16_t* detailLine;
        const char16_t* text;
    } cases[] = {
        {"a record database",
         Handheld(u"Caf\u00E9 Notes \u20AC", handheld::Kind::Database, 148),
         {u"Caf\u00E9 Notes \u20AC", u"Database", u"148 bytes", true, u"memo.prc", false},
         u"Database \u00B7 memo.prc",
         u"Caf\u00E9 Notes \u20AC, 148 bytes, Database, memo.prc"},
        {"an application",
         Handheld(u"Hello App", handheld::Kind::Application, 5000),
         {u"Hello App", u"Application", u"5 KB", true, u"memo.prc", false},
         u"Application \u00B7 memo.prc",
         u"Hello App, 5 KB, Application, memo.prc"},
        {"a library",
         Handheld(u"Sync Library", handheld::Kind::Library, 1),
         {u"Sync Library", u"Library", u"1 byte", true, u"memo.prc", false},
         u"Library \u00B7 memo.prc",
         u"Sync Library, 1 byte, Library, memo.prc"},
        {"a look-alike",
         Refused(handheld::Outcome::NotHandheld),
         {u"memo.prc", u"Not a handheld file: made by programming tools", u"", false, u"", false},
         u"Not a handheld file: made by programming tools",
         u"memo.prc, Not a handheld file: made by programming tools"},
        {"a damaged database",
         Refused(handheld::Outcome::Damaged),
         {u"memo.prc", u"Damaged, perhaps a download cut short: download it again", u"", false, u"", false},
         u"Damaged, perhaps a download cut short: download it again",
         u"memo.prc, Damaged, perhaps a download cut short: download it again"},
        {"a file that cannot be read",
         Refused(handheld::Outcome::CannotBeRead),
         {u"memo.prc", u"Cannot be read: Access denied.", u"", false, u"", false},
         u"Cannot be read: Access denied.",
         u"memo.prc, Cannot be read: Access denied."},
        // Read again when Install is pressed.
        {"a file another program holds",
         Refused(handheld::Outcome::InUse),
         {u"memo.prc", u"In use by another program: close it, then press Install", u"", false, u"", true},
         u"In use by another program: close it, then press Install",
         u"memo.prc, In use by another program: close it, then press Install"},
        {"a path that names no file",
         std::nullopt,
         {u"memo.prc", u"", u"", true, u"", false},
         u"",
         u"memo.prc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const dlgtext::FileRow row = dlgtext::RowOf(u"memo.prc", c.verdict ? &*c.verdict : nullptr, kEnglish);
        EXPECT_EQ(row.title, c.row.title);
        EXPECT_EQ(row.detail, c.row.detail);
        EXPECT_EQ(row.size, c.row.size);
        EXPECT_EQ(row.installable, c.row.installable);
        EXPECT_EQ(row.fileName, c.row.fileName);
        EXPECT_EQ(row.checkAgain, c.row.checkAgain);
        EXPECT_EQ(dlgtext::DetailLine(row), c.detailLine);
        EXPECT_EQ(dlgtext::RowText(row, kEnglish), c.text);
    }
}
