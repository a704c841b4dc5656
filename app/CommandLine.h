// The program's reading of its own command line. Plain text rules with no
// platform calls, so they also build natively for sanitizers and fuzzing.
#pragma once

#include <string>
#include <string_view>

namespace cmdline {

// Tells whether a byte starts a double-byte character in the ANSI code page.
using LeadBytePredicate = bool (*)(unsigned char);

// The command line without the program's name and the blanks after it, as
// Windows hands it to a GUI program: a quoted name runs to its closing quote
// (dropped too), an unquoted one to the first character of code 32 or less;
// then every character of code 1 to 32 is skipped. Points into `line`.
const char* Tail(const char* line, LeadBytePredicate isLeadByte);

// The program's own path: the text inside a leading pair of double quotes (or
// all after an unclosed one), otherwise everything up to the first space.
std::string ExePath(const char* line);

// Whether a path names its file without the current folder or drive: a drive,
// a colon and a backslash or slash (C:\Palm\...), or a UNC path (\\server\...).
// C:file, \file and a bare name are relative.
bool IsAbsolutePath(std::string_view path);

}  // namespace cmdline
