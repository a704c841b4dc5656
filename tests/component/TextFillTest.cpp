// The blanks of a translated text filled with their values.
#include "framework/TextFill.h"

#include <gtest/gtest.h>

namespace {

// Fills every pattern with the same two values, 3 for %1 and 70000 for %2, so a row differs only
// in its pattern: "%1%2" gives "370000", while "%3 left" has no third value and stays as written.
TEST(TextFill, FillsEachBlankWithItsValue) {
    const struct {
        const char16_t* pattern;
        const char16_t* text;
        const char* what;
    } cases[] = {
        {u"Record %1 is %2 bytes", u"Record 3 is 70000 bytes", "in order"},
        {u"%2 Byte in Datensatz %1", u"70000 Byte in Datensatz 3", "the other way round"},
        {u"%1%2", u"370000", "side by side"},
        {u"%1 and %1", u"3 and 3", "one value twice"},
        {u"100%% sure", u"100% sure", "a percent sign"},
        {u"%3 left", u"%3 left", "a blank no value fills"},
        {u"%x and %", u"%x and %", "a percent sign before no number, and at the end"},
        {u"%0", u"%0", "no blank 0"},
        {u"", u"", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares by content inside EXPECT_TRUE, so a failure prints neither text; the trace
        // alone names the row.
        EXPECT_TRUE(uitext::FillText(c.pattern, {u"3", u"70000"}) == c.text);
    }
}

}  // namespace
