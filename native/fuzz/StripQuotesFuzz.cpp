// Fuzzes the one rule for a path's enclosing quotes: what it keeps is the text
// itself, or the text without a leading quote and a quote that ends it.
#include "framework/EnclosingQuotes.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    const quotes::Enclosed<char> enclosed = quotes::Enclosing(text);
    const bool opens = !text.empty() && text.front() == '"';
    fuzz::Require(enclosed.opening == opens, "only a leading quote opens");
    if (!opens) {
        fuzz::Require(!enclosed.closing && enclosed.inside.data() == text.data() &&
                          enclosed.inside.size() == text.size(),
                      "text without an opening quote is the path as it is");
        return 0;
    }
    const bool closes = text.size() >= 2 && text.back() == '"';
    fuzz::Require(enclosed.closing == closes, "a closing quote is the last character after the opening one");
    fuzz::Require(
        enclosed.inside.data() == text.data() + 1 && enclosed.inside.size() == text.size() - (closes ? 2 : 1),
        "only the enclosing quotes are cut");
    return 0;
}
