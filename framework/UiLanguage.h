// Which of the program's languages serves a user: a plain rule with no platform calls (it builds
// natively too). The resources hold English (United States) and, beside it, German, French,
// Spanish, Italian and Japanese; the user's language decides by its primary language alone, so
// that de-AT and de-CH get German, fr-CA French and es-MX Spanish, and any other language English.
#pragma once

#include <cstdint>

namespace uilang {

// A Windows language identifier: the primary language in its low 10 bits, the sublanguage above.
using LanguageId = std::uint16_t;

inline constexpr LanguageId kEnglish = 0x0409;   // en-US
inline constexpr LanguageId kGerman = 0x0407;    // de-DE
inline constexpr LanguageId kFrench = 0x040C;    // fr-FR
inline constexpr LanguageId kSpanish = 0x0C0A;   // es-ES, modern sort, as Windows' own Spanish
inline constexpr LanguageId kItalian = 0x0410;   // it-IT
inline constexpr LanguageId kJapanese = 0x0411;  // ja-JP

// The language of the resources that serve a user whose user-interface language is `user`.
LanguageId ResourceLanguageFor(LanguageId user);

}  // namespace uilang
