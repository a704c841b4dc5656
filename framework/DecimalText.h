// A number in decimal digits, as 16-bit text for the dialogs. A plain rule with no
// platform calls, so it also builds natively for sanitizers and fuzzing.
#pragma once

#include <cstdint>
#include <string>

namespace uitext {

// 32 bits on purpose: every count and size the program shows fits, and 64-bit division on a
// 32-bit processor would bring the runtime's division routines along.
std::u16string DecimalText(std::uint32_t number);

}  // namespace uitext
