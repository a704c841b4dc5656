// Which of the program's languages serves a user, by the user's interface language.
#include "framework/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

// A Windows language identifier holds the primary language in its low ten bits and the sublanguage
// above them. The rows vary the upper bits to show that they change nothing: 0x0407, 0x0C07 and
// 0x7C07 all leave 0x007, German. A primary language without a translation, and the neutral 0,
// fall back to English.
TEST(UiLanguage, ThePrimaryLanguageDecides) {
    const struct {
        uilang::LanguageId user;
        uilang::LanguageId served;
        const char* what;
    } cases[] = {
        {0x0409, uilang::kEnglish, "en-US"},
        {0x0809, uilang::kEnglish, "en-GB"},
        {0x0407, uilang::kGerman, "de-DE"},
        {0x0C07, uilang::kGerman, "de-AT"},
        {0x0807, uilang::kGerman, "de-CH"},
        {0x040C, uilang::kFrench, "fr-FR"},
        {0x0C0C, uilang::kFrench, "fr-CA"},
        {0x080C, uilang::kFrench, "fr-BE"},
        {0x0C0A, uilang::kSpanish, "es-ES, modern sort"},
        {0x040A, uilang::kSpanish, "es-ES, traditional sort"},
        {0x080A, uilang::kSpanish, "es-MX"},
        {0x0410, uilang::kItalian, "it-IT"},
        {0x0810, uilang::kItalian, "it-CH"},
        {0x0411, uilang::kJapanese, "ja-JP"},
        {0x0413, uilang::kEnglish, "nl-NL: not translated"},
        {0x0416, uilang::kEnglish, "pt-BR: not translated"},
        {0x0804, uilang::kEnglish, "zh-CN: not translated"},
        {0x0412, uilang::kEnglish, "ko-KR: not translated"},
        {0x0000, uilang::kEnglish, "neutral"},
        {0x0007, uilang::kGerman, "German, no sublanguage"},
        {0x7C07, uilang::kGerman, "German, a sublanguage Windows does not name"},
    };
    for (const auto& c : cases) {
        // Needed because several rows expect the same language: the two values EXPECT_EQ prints
        // would not tell which user's row failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(uilang::ResourceLanguageFor(c.user), c.served);
    }
}

}  // namespace
