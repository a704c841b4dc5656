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

// A Windows call that gives another form of a path, as GetShortPathNameW and GetLongPathNameW do.
using PathCall = unsigned long(__stdcall*)(const wchar_t* path, wchar_t* buffer, unsigned long size);
// The form of `path` that `call` gives: written into a buffer of MAX_PATH characters on the stack
// and copied where it fits there, else asked again with a string of the size the call answered,
// so that no more memory is kept than the path needs. Empty where a call fails or the path grew
// between the two.
std::u16string PathFromCall(PathCall call, const std::u16string& path);

// A copy of 16-bit text that Windows gave.
std::u16string FromWide(const wchar_t* text);
// ANSI bytes as 16-bit text; empty where they are no text of the code page.
std::u16string FromAnsi(std::string_view ansi);
// Sets `ansi` to the text in the ANSI code page; false when it does not convert without loss.
bool ToAnsi(std::u16string_view text, std::string& ansi);
// The short (8.3) form of an existing path, folders and all; empty when the look-up fails.
std::u16string ShortPath(const std::u16string& path);
// The program's own file, as Windows names it; empty when that fails.
std::u16string ModulePath();
// ANSI bytes that name the same file as `path` (cmdtail::AnsiPath); nothing when none do.
std::optional<std::string> AnsiPathOf(std::u16string_view path);

}  // namespace ansitext
