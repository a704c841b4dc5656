// How the framework forms the application's command-line tail. Plain text
// rules with no platform calls, so they also build natively for sanitizers
// and fuzzing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cmdtail {

// Tells whether a byte starts a double-byte character in the ANSI code page.
using LeadBytePredicate = bool (*)(unsigned char);

// The command line without the program's name and the blanks after it, as
// Windows hands it to a GUI program: a quoted name runs to its closing quote
// (dropped too), an unquoted one to the first character of code 32 or less;
// then every character of code 1 to 32 is skipped. Points into `line`.
// Not read by the program, which takes the wide line: kept as the tests' and fuzzers' reference of
// the rule Windows applies to an ANSI line, which the wide rule below must match.
const char* Tail(const char* line, LeadBytePredicate isLeadByte);

// The same for a command line of 16-bit code units, before any conversion.
const char16_t* Tail(const char16_t* line);

// Sets `ansi` to the text in the ANSI code page; false when a character has no
// exact form there (a character the code page only approximates counts as none).
using AnsiConverter = bool (*)(std::u16string_view text, std::string& ansi);
// The short (8.3) form of an existing path, its folders' too; empty when there is none.
using ShortPathLookup = std::u16string (*)(const std::u16string& path);

// A path as ANSI text that names the same file: its own bytes when it converts
// without loss, else its short form when that converts, else the short form of
// its folder and the file's own name when both convert (a file made after short
// names were turned off has none of its own, or one that does not exist yet has
// none), else nothing: no ANSI path names that file.
std::optional<std::string> AnsiPath(std::u16string_view path, AnsiConverter toAnsi,
                                    ShortPathLookup shortPath);

// The tail of a command line of 16-bit code units, by Tail's rule, in the ANSI
// code page: the bytes of the tail when it converts without loss; otherwise the
// tail names a file, and its path (inside its enclosing quotes, as the install
// dialog takes it: framework/EnclosingQuotes.h) is replaced by AnsiPath's,
// within the same quotes. Nothing when no ANSI path names that file.
std::optional<std::string> AnsiTail(const char16_t* line, AnsiConverter toAnsi, ShortPathLookup shortPath);

}  // namespace cmdtail
