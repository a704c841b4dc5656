// Text rules of the install dialog. No platform calls, so they also build
// natively for sanitizers and fuzzing.
#pragma once

#include <cstddef>
#include <string>

namespace dlgtext {

// Whether a user's name is the stored last user: byte for byte, case counted;
// an empty stored name matches nothing.
bool IsLastUser(const char* lastUser, const char* name);

// A path's last part, after its last backslash or slash: what the dialog shows of a file.
std::u16string FileName(const std::u16string& path);

// The line above the dialog's list of files: one file's name, or how many there are.
std::u16string FilesSummary(std::size_t count, const std::u16string& firstName);

}  // namespace dlgtext
