// The install dialog's text rules: which user was the last one chosen, and what
// the list shows of a file.
#include "ui/InstallDlgText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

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
    EXPECT_EQ(dlgtext::FilesSummary(1, u"Memo App.prc"), u"Memo App.prc");
    EXPECT_EQ(dlgtext::FilesSummary(3, u"Memo App.prc"), u"3 files:");
    EXPECT_EQ(dlgtext::FilesSummary(12, u"Memo App.prc"), u"12 files:");
    EXPECT_EQ(dlgtext::FilesSummary(0, u""), u"0 files:");
}
