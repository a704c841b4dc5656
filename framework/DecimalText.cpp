#include "framework/DecimalText.h"

namespace uitext {

std::u16string DecimalText(std::uint32_t number) {
    char16_t digits[10];  // 4,294,967,295 has ten
    std::size_t start = sizeof(digits) / sizeof(digits[0]);
    // Testing last gives 0 its one digit.
    do {
        digits[--start] = static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);
    return std::u16string(digits + start, digits + sizeof(digits) / sizeof(digits[0]));
}

}  // namespace uitext
