// Code pages that the tests and fuzz targets convert 16-bit text with, as the
// framework's tail rule takes them. Plain C++, for both builds.
#pragma once

#include <string>
#include <string_view>

namespace testtext {

// A single-byte code page holding the first 256 code units, each as its own byte.
inline bool Latin1(std::u16string_view text, std::string& ansi) {
    ansi.clear();
    for (const char16_t unit : text) {
        if (unit > 0xFF) return false;
        ansi.push_back(static_cast<char>(unit));
    }
    return true;
}

// A double-byte code page whose lead bytes are those of DoubleByteLeads
// (LeadBytes.h): a unit below 0x80 is its own byte; a unit 0xLLTT with LL from
// 0x01 to 0x7E and TT from 0x40 to 0xFE is the lead byte 0x80 + LL and the
// trail byte TT; no other unit converts.
inline bool DoubleByte(std::u16string_view text, std::string& ansi) {
    ansi.clear();
    for (const char16_t unit : text) {
        const unsigned lead = unit >> 8;
        const unsigned trail = unit & 0xFFu;
        if (unit < 0x80) {
            ansi.push_back(static_cast<char>(unit));
        } else if (lead >= 0x01 && lead <= 0x7E && trail >= 0x40 && trail <= 0xFE) {
            ansi.push_back(static_cast<char>(0x80 + lead));
            ansi.push_back(static_cast<char>(trail));
        } else {
            return false;
        }
    }
    return true;
}

// A volume without short names.
inline std::u16string NoShortName(const std::u16string&) {
    return {};
}

}  // namespace testtext
