// The program's reading of its own path from its command line. A plain text
// rule with no platform calls, so it also builds natively for sanitizers and
// fuzzing. (The tail after the name is the framework's: framework/CommandTail.h.)
#pragma once

#include <string>
#include <string_view>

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

}  // namespace cmdline
