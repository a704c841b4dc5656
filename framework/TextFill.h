// A translated text with its blanks filled: "%1" to "%9" stand for the values given, in any order
// a language needs, and "%%" for a percent sign. A plain rule with no platform calls, so it also
// builds natively for sanitizers and fuzzing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace uitext {

// A "%" followed by anything else, or by a number no value has, stays as it stands.
std::u16string FillText(std::u16string_view pattern, std::initializer_list<std::u16string_view> values);

}  // namespace uitext
