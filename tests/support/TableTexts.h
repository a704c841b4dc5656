// The program's texts straight from their table (res/Texts.inc), in any of its languages: what the
// tests of the text rules word them with, in both builds, and what the string tables are held
// against.
#pragma once

#include "framework/UiLanguage.h"
#include "framework/UiTexts.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace tabletext {

struct Row {
    uitext::Id id;
    const char16_t* texts[6];  // English, German, French, Spanish, Italian, Japanese
};

inline constexpr Row kRows[] = {
#define PELORIN_TEXT(name, number, en, de, fr, es, it, ja) \
    {uitext::Id::name, {u"" en, u"" de, u"" fr, u"" es, u"" it, u"" ja}},
#include "res/Texts.inc"
#undef PELORIN_TEXT
};

// The program's languages, in the order of the table's columns.
inline constexpr uilang::LanguageId kLanguages[] = {uilang::kEnglish, uilang::kGerman,  uilang::kFrench,
                                                    uilang::kSpanish, uilang::kItalian, uilang::kJapanese};

// Text `id` of the table in `language`; English for a language the table lacks.
inline std::u16string TableText(uitext::Id id, uilang::LanguageId language) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < std::size(kLanguages); ++i)
        if (kLanguages[i] == language) column = i;
    for (const Row& row : kRows)
        if (row.id == id) return row.texts[column];
    return {};
}

// The table's texts in `language`.
inline uitext::Source Texts(uilang::LanguageId language = uilang::kEnglish) {
    return uitext::Source(&TableText, language);
}

}  // namespace tabletext
