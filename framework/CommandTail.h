// How the framework forms the application's command-line tail. Plain text
// rules with no platform calls, so they also build natively for sanitizers
// and fuzzing.
#pragma once

namespace cmdtail {

// Tells whether a byte starts a double-byte character in the ANSI code page.
using LeadBytePredicate = bool (*)(unsigned char);

// The command line without the program's name and the blanks after it, as
// Windows hands it to a GUI program: a quoted name runs to its closing quote
// (dropped too), an unquoted one to the first character of code 32 or less;
// then every character of code 1 to 32 is skipped. Points into `line`.
const char* Tail(const char* line, LeadBytePredicate isLeadByte);

}  // namespace cmdtail
