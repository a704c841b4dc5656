// Text rules of the install dialog. No platform calls, so they also build
// natively for sanitizers and fuzzing.
#pragma once

namespace dlgtext {

// Drops a leading double quote, then a double quote that ends what remains
// (overwritten in place). A path that does not begin with a quote is left as it is.
char* StripEnclosingQuotes(char* path);

// Whether a user's name is the stored last user: byte for byte, case counted;
// an empty stored name matches nothing.
bool IsLastUser(const char* lastUser, const char* name);

}  // namespace dlgtext
