#include "framework/CommandTail.h"

namespace cmdtail {

const char* Tail(const char* line, LeadBytePredicate isLeadByte) {
    const auto code = [](const char* p) { return static_cast<unsigned char>(*p); };
    const char* p = line;
    if (*p == '"') {
        ++p;
        while (*p != '\0' && *p != '"') {
            // A trail byte may look like a quote; it belongs to its lead byte.
            if (isLeadByte(code(p)) && p[1] != '\0') ++p;
            ++p;
        }
        if (*p == '"') ++p;
    } else {
        while (code(p) > 32) ++p;
    }
    while (*p != '\0' && code(p) <= 32) ++p;
    return p;
}

}  // namespace cmdtail
