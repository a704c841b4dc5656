// The program's reading of its own path from its command line. A plain text
// rule with no platform calls, so it also builds natively for sanitizers and
// fuzzing. (The tail after the name is the framework's: framework/CommandTail.h.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

// The program's own path: the text inside a leading pair of double quotes (or
// all after an unclosed one), otherwise everything up to the first space.
std::string ExePath(const char* line);
// The same for a command line of 16-bit code units.
std::u16string ExePath(const char16_t* line);

// Whether a path names its file without the current folder or drive: a drive,
// a colon and a backslash or slash (C:\Palm\...), or a UNC path (\\server\...).
// C:file, \file and a bare name are relative.
bool IsAbsolutePath(std::string_view path);
bool IsAbsolutePath(std::u16string_view path);

// A tail taken whole, as one path: without a leading quote and a quote that ends what remains.
std::u16string_view WithoutEnclosingQuotes(std::u16string_view tail);

// Whether a path names an existing file; and a file's full path in one letter
// case, so that two spellings of one path compare equal.
using FileExists = bool (*)(const std::u16string& path);
using PathKey = std::u16string (*)(const std::u16string& path);

// The files a tail names when it names several (Send To, a drop on the program):
// blanks outside double quotes separate, the quotes are dropped, a backslash is
// an ordinary character. Each file comes once, in order. Empty when the tail is
// to be taken whole, as one path: when that path (inside a leading quote and a
// quote that ends the tail) names a file, so an unquoted path with blanks from an
// older registration keeps working, and when any piece names none.
std::vector<std::u16string> SplitFiles(std::u16string_view tail, FileExists exists, PathKey key);

}  // namespace cmdline
