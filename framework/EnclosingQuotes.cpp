/*
 * Serves bytes and 16-bit text with one template that only narrows a view, so the result points
 * into the caller's text.
 */
#include "framework/EnclosingQuotes.h"

namespace quotes {

namespace {

template <class Char>
Enclosed<Char> EnclosingOf(std::basic_string_view<Char> text) {
    Enclosed<Char> enclosed{text, false, false};
    if (text.empty() || text.front() != Char('"')) return enclosed;
    enclosed.opening = true;
    enclosed.inside.remove_prefix(1);
    // The opening quote is already gone, so a lone quote cannot also count as closing.
    if (!enclosed.inside.empty() && enclosed.inside.back() == Char('"')) {
        enclosed.closing = true;
        enclosed.inside.remove_suffix(1);
    }
    return enclosed;
}

}  // namespace

Enclosed<char> Enclosing(std::string_view text) {
    return EnclosingOf(text);
}

Enclosed<char16_t> Enclosing(std::u16string_view text) {
    return EnclosingOf(text);
}

}  // namespace quotes
