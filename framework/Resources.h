// The program's resources in the user's language: each dialog template and text is looked up in
// the language that serves the user (framework/UiLanguage.h), and in English where that language
// lacks it. Found explicitly, language by language, because the system's own loader picks the
// language differently on XP (by the thread's locale) and on Vista and later (by the user-interface
// language), and a dialog and its texts must never come from two languages.
#pragma once

#include "framework/UiLanguage.h"
#include "framework/UiTexts.h"

#include <windows.h>

#include <string>

namespace resources {

// The language that serves the user who runs the program.
uilang::LanguageId UserLanguage();

// The kinds of resource looked up so (the system's RT_DIALOG and RT_STRING, by number).
inline constexpr WORD kDialogTemplate = 5;
inline constexpr WORD kStringTable = 6;

// The data of resource `id` of `type` in `language`, else in English; nullptr where neither has
// it. It stays valid while the module is loaded.
const void* Find(HINSTANCE module, WORD type, UINT id, uilang::LanguageId language);

// Text `id` of the string tables in `language`, else in English; empty where neither has it.
std::u16string Text(HINSTANCE module, UINT id, uilang::LanguageId language);

// Text `id` of the running program's string tables in `language`, else in English.
std::u16string ProgramText(uitext::Id id, uilang::LanguageId language);

// The running program's texts in the user's language.
inline uitext::Source UserTexts() {
    return uitext::Source(&ProgramText, UserLanguage());
}

}  // namespace resources
