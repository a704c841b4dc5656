// The program's resources looked up by language, with English where a language lacks one.
#include "framework/Resources.h"
#include "res/resource.h"
#include "tests/component/LanguageResourcesTestIds.h"

#include <gtest/gtest.h>

namespace {

HINSTANCE ThisProgram() {
    // A null name asks for the module that started the process, so the lookups below read this
    // test program's own resources. The handle is not counted and must not be freed.
    return GetModuleHandleW(nullptr);
}

TEST(LanguageResources, ATextComesInItsLanguageElseInEnglish) {
    // The fallback goes text by text, not language by language: German has the first text but not
    // the second, which therefore comes in English. A text found in neither language is an empty
    // string, not an error.
    const struct {
        UINT id;
        uilang::LanguageId language;
        const char16_t* text;
    } cases[] = {
        {IDS_TEST_IN_BOTH, uilang::kEnglish, u"In both languages"},
        {IDS_TEST_IN_BOTH, uilang::kGerman, u"In beiden Sprachen"},
        {IDS_TEST_IN_BOTH, uilang::kJapanese, u"In both languages"},
        {IDS_TEST_ENGLISH_ONLY, uilang::kGerman, u"Only in English"},
        {IDS_TEST_ENGLISH_ONLY, uilang::kEnglish, u"Only in English"},
        {IDS_TEST_IN_NEITHER, uilang::kGerman, u""},
        {IDS_TEST_IN_NEITHER, uilang::kEnglish, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in " << std::hex << c.language);
        EXPECT_TRUE(resources::Text(ThisProgram(), c.id, c.language) == c.text);
    }
}

TEST(LanguageResources, ADialogComesInItsLanguageElseInEnglish) {
    const void* english =
        resources::Find(ThisProgram(), resources::kDialogTemplate, IDD_INSTALL, uilang::kEnglish);
    // Without this check a lookup that found nothing at all would pass the Dutch comparison as
    // null against null.
    ASSERT_NE(english, nullptr);
    constexpr uilang::LanguageId kDutch = 0x0413;  // no resources of its own
    // Equal addresses show that the very same resource was found, not just one like it.
    EXPECT_EQ(resources::Find(ThisProgram(), resources::kDialogTemplate, IDD_INSTALL, kDutch), english);
    const void* italian =
        resources::Find(ThisProgram(), resources::kDialogTemplate, IDD_INSTALL, uilang::kItalian);
    EXPECT_NE(italian, nullptr);
    EXPECT_NE(italian, english);
    EXPECT_EQ(resources::Find(ThisProgram(), resources::kDialogTemplate, 9999, uilang::kEnglish), nullptr);
}

}  // namespace
