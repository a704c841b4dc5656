// The one rule for the double quotes around a path on a command line, which the
// tail, the program's splitting of it and the install dialog all follow. A plain
// text rule with no platform calls, so it also builds natively for sanitizers
// and fuzzing.
#pragma once

#include <string_view>

namespace quotes {

// A path and the quotes that enclosed it.
template <class Char>
struct Enclosed {
    std::basic_string_view<Char> inside;  // the path without them
    bool opening;                         // the text began with a quote, dropped
    bool closing;                         // after it, a quote ended the text, dropped too
};

// A leading double quote is dropped, then a double quote that ends what remains.
// Text that does not begin with a quote is the path as it is, even when it ends
// with one; only the very last character is looked at, so a path with anything
// after its closing quote keeps that quote. A lone quote and two quotes alone
// leave an empty path.
Enclosed<char> Enclosing(std::string_view text);
Enclosed<char16_t> Enclosing(std::u16string_view text);

}  // namespace quotes
