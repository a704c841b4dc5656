// Fuzzes the tail of a command line of 16-bit code units (two input bytes a
// unit, the low one first) against the ANSI rule it must agree with.
#include "framework/CommandTail.h"
#include "tests/support/CodePages.h"
#include "tests/support/LeadBytes.h"

#include <optional>
#include <string>

#include "FuzzSupport.h"

namespace {

constexpr char kShortPath[] = "C:\\SHORT~1\\A.PRC";

std::u16string FixedShortName(const std::u16string&) {
    return u"C:\\SHORT~1\\A.PRC";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string line;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (unit == 0) break;
        line.push_back(unit);
    }

    // A line the code page holds whole: the ANSI rule's tail of the converted line, in a
    // single-byte and in a double-byte code page.
    const struct {
        cmdtail::AnsiConverter toAnsi;
        cmdtail::LeadBytePredicate isLeadByte;
    } codePages[] = {{testtext::Latin1, testtext::NoLeadBytes},
                     {testtext::DoubleByte, testtext::DoubleByteLeads}};
    for (const auto& codePage : codePages) {
        std::string ansiLine;
        if (!codePage.toAnsi(line, ansiLine)) continue;
        const std::optional<std::string> tail =
            cmdtail::AnsiTail(line.c_str(), codePage.toAnsi, testtext::NoShortName);
        fuzz::Require(tail && *tail == cmdtail::Tail(ansiLine.c_str(), codePage.isLeadByte),
                      "a line that converts has the ANSI rule's tail");
    }

    // Any line: the tail starts where the ANSI rule starts it once every unit the code page
    // lacks is read as a letter; it is kept when it converts, else its path gives way.
    std::string letters;
    for (const char16_t unit : line) letters.push_back(unit <= 0xFF ? static_cast<char>(unit) : 'x');
    const std::u16string_view wideTail = std::u16string_view(line).substr(
        static_cast<std::size_t>(cmdtail::Tail(letters.c_str(), testtext::NoLeadBytes) - letters.c_str()));
    std::string converted;
    if (testtext::Latin1(wideTail, converted)) {
        fuzz::Require(cmdtail::AnsiTail(line.c_str(), testtext::Latin1, testtext::NoShortName) == converted,
                      "a tail that converts is its own bytes");
        return 0;
    }
    fuzz::Require(!cmdtail::AnsiTail(line.c_str(), testtext::Latin1, testtext::NoShortName),
                  "no tail where no ANSI path names the file");
    const bool opened = wideTail.front() == u'"';
    const bool closed = opened && wideTail.size() > 1 && wideTail.back() == u'"';
    const std::string expected = std::string(opened ? "\"" : "") + kShortPath + (closed ? "\"" : "");
    fuzz::Require(cmdtail::AnsiTail(line.c_str(), testtext::Latin1, FixedShortName) == expected,
                  "the short path stands within the tail's own quotes");
    return 0;
}
