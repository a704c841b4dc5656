// Text rules of the install dialog. No platform calls, so they also build
// natively for sanitizers and fuzzing.
#pragma once

#include <cstddef>
#include <string>

namespace dlgtext {

// The path inside its enclosing quotes (framework/EnclosingQuotes.h), cut in place:
// the closing quote is overwritten with the terminator.
char* StripEnclosingQuotes(char* path);

// Whether a user's name is the stored last user: byte for byte, case counted;
// an empty stored name matches nothing.
bool IsLastUser(const char* lastUser, const char* name);

// A path's last part, after its last backslash or slash: what the dialog shows of a file.
std::string FileName(const std::string& path);

// The line above the dialog's list of files: one file's name, or how many there are.
std::string FilesSummary(std::size_t count, const std::string& firstName);

}  // namespace dlgtext
