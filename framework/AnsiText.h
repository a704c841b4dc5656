// Between the 16-bit text Windows keeps (the command line, file names) and the
// ANSI bytes this program and the sync libraries speak.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ansitext {

// Windows' 16-bit text and char16_t text are the same code units, so the system reads and writes
// them in place (std::wstring would add its whole library code).
static_assert(sizeof(wchar_t) == sizeof(char16_t));
inline const wchar_t* AsWide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}
inline wchar_t* AsWide(char16_t* text) {
    return reinterpret_cast<wchar_t*>(text);
}

// A copy of 16-bit text that Windows gave.
std::u16string FromWide(const wchar_t* text);
// ANSI bytes as 16-bit text; empty where they are no text of the code page.
std::u16string FromAnsi(std::string_view ansi);
// Sets `ansi` to the text in the ANSI code page; false when it does not convert without loss.
bool ToAnsi(std::u16string_view text, std::string& ansi);
// ANSI bytes that name the same file as `path` (cmdtail::AnsiPath); nothing when none do.
std::optional<std::string> AnsiPathOf(std::u16string_view path);

}  // namespace ansitext
