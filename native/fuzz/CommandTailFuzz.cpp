// Fuzzes the command-line tail, once with no lead bytes and once as in a
// double-byte code page whose lead bytes are 0x81..0xFE.
#include "framework/CommandTail.h"
#include "tests/support/LeadBytes.h"

#include <algorithm>

#include "FuzzSupport.h"

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// Where the program's name ends when no byte is a lead byte: after its closing
// quote, the line's end for an unclosed one, or at the first character of code 32 or less.
const char* NameEnd(const char* line, const char* end) {
    if (*line == '"') {
        const char* quote = std::strchr(line + 1, '"');
        return quote ? quote + 1 : end;
    }
    return std::find_if(line, end, [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Terminated(data, size);
    const char* line = text.get();
    const char* end = line + std::strlen(line);

    const char* plain = cmdtail::Tail(line, testtext::NoLeadBytes);
    const char* wide = cmdtail::Tail(line, testtext::DoubleByteLeads);
    for (const char* tail : {plain, wide}) {
        fuzz::Require(tail >= line && tail <= end, "the tail lies within the line");
        fuzz::Require(!IsBlank(*tail), "the tail does not start with a blank");
    }

    const char* nameEnd = NameEnd(line, end);
    fuzz::Require(plain >= nameEnd, "the tail starts after the program's name");
    fuzz::Require(std::all_of(nameEnd, plain, IsBlank), "only blanks stand between the name and the tail");

    // A lead byte can only hide a quote that follows it, inside a quoted name.
    fuzz::Require(wide >= plain, "lead bytes never end the name earlier");
    const bool highBytes =
        std::any_of(line, end, [](char c) { return static_cast<unsigned char>(c) >= 0x81; });
    if (*line != '"' || !highBytes) fuzz::Require(wide == plain, "lead bytes matter only in a quoted name");
    if (*line == '"' && wide != end) {
        const char* blanks = wide;
        while (blanks > line && IsBlank(blanks[-1])) --blanks;
        fuzz::Require(blanks - 1 > line && blanks[-1] == '"', "a quoted name ends at a closing quote");
    }
    return 0;
}
