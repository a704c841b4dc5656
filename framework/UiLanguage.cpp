#include "framework/UiLanguage.h"

namespace uilang {

namespace {

constexpr LanguageId PrimaryOf(LanguageId language) {
    return static_cast<LanguageId>(language & 0x3FF);
}

constexpr LanguageId kTranslated[] = {kGerman, kFrench, kSpanish, kItalian, kJapanese};

}  // namespace

LanguageId ResourceLanguageFor(LanguageId user) {
    for (const LanguageId language : kTranslated)
        if (PrimaryOf(language) == PrimaryOf(user)) return language;
    return kEnglish;
}

}  // namespace uilang
