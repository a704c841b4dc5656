// Numbers as the dialogs show them, to the ends of their 32 bits.
#include "framework/DecimalText.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalText, GivesEveryDigitOnce) {
    const struct {
        std::uint32_t number;
        const char16_t* text;
    } cases[] = {
        {0, u"0"},
        {7, u"7"},
        {10, u"10"},
        {65535, u"65535"},
        {1000000, u"1000000"},
        {4294967295u, u"4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_TRUE(uitext::DecimalText(c.number) == c.text);
    }
}

}  // namespace
