// The one rule for the quotes around a path, in bytes and in 16-bit units alike.
#include "framework/EnclosingQuotes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Widen(std::string_view text) {
    std::u16string wide;
    for (const char c : text) wide.push_back(static_cast<unsigned char>(c));
    return wide;
}

TEST(EnclosingQuotes, ALeadingQuoteThenAQuoteThatEndsWhatRemains) {
    const struct {
        const char* text;
        const char* inside;
        bool opening;
        bool closing;
    } cases[] = {
        {"\"C:\\a b\\x.prc\"", "C:\\a b\\x.prc", true, true},
        {"C:\\a b\\x.prc", "C:\\a b\\x.prc", false, false},
        {"\"C:\\a b\\x.prc", "C:\\a b\\x.prc", true, false},
        // Only a closing quote: the text does not begin with one, so it is kept.
        {"C:\\a b\\x.prc\"", "C:\\a b\\x.prc\"", false, false},
        // Something after the closing quote keeps that quote.
        {"\"C:\\x.prc\" ", "C:\\x.prc\" ", true, false},
        // A lone quote is an opening one; two quotes alone enclose nothing.
        {"\"", "", true, false},
        {"\"\"", "", true, true},
        {"\"\"\"", "\"", true, true},
        {"", "", false, false},
        {"\"C:\\a\"b.prc\"", "C:\\a\"b.prc", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const quotes::Enclosed<char> bytes = quotes::Enclosing(c.text);
        EXPECT_EQ(bytes.inside, c.inside);
        EXPECT_EQ(bytes.opening, c.opening);
        EXPECT_EQ(bytes.closing, c.closing);

        const std::u16string wide = Widen(c.text);
        const quotes::Enclosed<char16_t> units = quotes::Enclosing(wide);
        EXPECT_TRUE(units.inside == Widen(c.inside)) << "the same text in 16-bit units";
        EXPECT_EQ(units.opening, c.opening);
        EXPECT_EQ(units.closing, c.closing);
    }
}

}  // namespace
