// The lead-byte rules that command lines are read with in the tests and the
// fuzz targets: none, and a double-byte code page's. Plain C++, for both builds.
#pragma once

namespace testtext {

inline bool NoLeadBytes(unsigned char) {
    return false;
}
// As in a double-byte code page whose lead bytes are 0x81..0xFE.
inline bool DoubleByteLeads(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

}  // namespace testtext
