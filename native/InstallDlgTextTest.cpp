// The install dialog's text rules: which user was the last one chosen, and what
// the list shows of a file.
#include "ui/InstallDlgText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct LastUserCase {
    const char* lastUser;
    const char* name;
    bool matches;
};

// Holds no state; it only carries the LastUserCase that each generated test reads through
// GetParam.
class IsLastUser : public testing::TestWithParam<LastUserCase> {};

TEST_P(IsLastUser, ComparesTheNamesByteForByte) {
    // The name comes from its own buffer, as the library's names do, so equal
    // literals merged by the compiler cannot hide a comparison of pointers.
    const std::string name = GetParam().name;
    EXPECT_EQ(dlgtext::IsLastUser(GetParam().lastUser, name.c_str()), GetParam().matches);
}

// The near misses each rule out a shortcut. "Grac" against "Grace", both ways round, fails a
// comparison that stops at the shorter text's end, and "Grace " fails one that trims. The empty
// pair fails plain equality. 0xF6 and 0xD6 differ by 0x20, as ASCII lower and upper case do, so
// folding by that bit would show; 0xF7 differs from 0xF6 in the lowest bit alone.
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

// The name is what follows the last separator, a backslash or a forward slash. Without a separator
// the whole path is the name, and a path that ends in one gives an empty name, not its folder's.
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

// Zero of zero files must read "0 files:", so the case where all can be installed has to win over
// the case where none can. A single file has its own wording both ways: its name, or that it
// cannot be installed.
TEST(FilesShown, TheLineAboveTheListSaysHowManyAndHowManyCanBeInstalled) {
    const struct {
        std::size_t count;
        std::size_t installable;
        const char16_t* summary;
    } cases[] = {
        {1, 1, u"Memo App.prc"},
        {1, 0, u"This file cannot be installed:"},
        {3, 3, u"3 files:"},
        {12, 12, u"12 files:"},
        {5, 3, u"5 files, 3 can be installed:"},
        {2, 1, u"2 files, 1 can be installed:"},
        {4, 0, u"None of these files can be installed:"},
        {0, 0, u"0 files:"},
    };
    // The name is passed in every case but expected only in the first, so a summary that used it
    // elsewhere would fail.
    for (const auto& c : cases)
        EXPECT_EQ(dlgtext::FilesSummary(c.count, c.installable, u"Memo App.prc"), c.summary)
            << c.count << " files, " << c.installable << " installable";
}

// Sets just the fields that the Handheld outcome gives a meaning; the others keep their defaults.
handheld::Verdict Handheld(const char16_t* name, handheld::Kind kind, std::uint64_t size) {
    handheld::Verdict verdict;
    verdict.outcome = handheld::Outcome::Handheld;
    verdict.name = name;
    verdict.kind = kind;
    verdict.size = size;
    return verdict;
}

// Fills the details of all three refusals whatever the outcome, so a row that took its reason from
// the wrong field would show a different text.
handheld::Verdict Refused(handheld::Outcome outcome) {
    handheld::Verdict verdict;
    verdict.outcome = outcome;
    // Would read "60 KB" if it were shown; the refused rows expect an empty size instead.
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
    // The sizes cover three forms: 148 is below 1,024 and stays in bytes, 5000 gives (5000 + 1023)
    // >> 10 = 5 KB, and 1 takes the singular.
    const struct {
        const char* what;
        std::optional<handheld::Verdict> verdict;
        dlgtext::FileRow row;
        const char16_t* text;
    } cases[] = {
        {"a record database",
         Handheld(u"Caf\u00E9 Notes \u20AC", handheld::Kind::Database, 148),
         {u"Caf\u00E9 Notes \u20AC", u"Database", u"148 bytes", true},
         u"Caf\u00E9 Notes \u20AC, Database, 148 bytes"},
        {"an application",
         Handheld(u"Hello App", handheld::Kind::Application, 5000),
         {u"Hello App", u"Application", u"5 KB", true},
         u"Hello App, Application, 5 KB"},
        {"a web-clipping application",
         Handheld(u"Weather Clip", handheld::Kind::WebClippingApplication, 1),
         {u"Weather Clip", u"Web-clipping application", u"1 byte", true},
         u"Weather Clip, Web-clipping application, 1 byte"},
        {"a look-alike",
         Refused(handheld::Outcome::NotHandheld),
         {u"memo.prc", u"Not a handheld file: a program debug database", u"", false},
         u"memo.prc, Not a handheld file: a program debug database"},
        {"a damaged database",
         Refused(handheld::Outcome::Damaged),
         {u"memo.prc", u"Damaged: record 2 starts past the end of the file", u"", false},
         u"memo.prc, Damaged: record 2 starts past the end of the file"},
        {"a file that cannot be read",
         Refused(handheld::Outcome::CannotBeRead),
         {u"memo.prc", u"Cannot be read: Access denied.", u"", false},
         u"memo.prc, Cannot be read: Access denied."},
        {"a path that names no file", std::nullopt, {u"memo.prc", u"", u"", true}, u"memo.prc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null pointer stands for a file that was not checked; otherwise the pointer leads into
        // the table's own verdict, which outlives the call.
        const dlgtext::FileRow row = dlgtext::RowOf(u"memo.prc", c.verdict ? &*c.verdict : nullptr);
        EXPECT_EQ(row.title, c.row.title);
        EXPECT_EQ(row.detail, c.row.detail);
        EXPECT_EQ(row.size, c.row.size);
        EXPECT_EQ(row.installable, c.row.installable);
        // Empty fields must leave no separator behind: the unchecked row is "memo.prc" without a
        // trailing comma, and a refused row ends with its reason.
        EXPECT_EQ(dlgtext::RowText(row), c.text);
    }
}
