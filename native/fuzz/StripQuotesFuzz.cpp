// Fuzzes the dropping of a file path's enclosing quotes in its own buffer.
#include "ui/InstallDlgText.h"

#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto buffer = fuzz::Terminated(data, size);
    char* const begin = buffer.get();
    const std::size_t length = std::strlen(begin);
    const std::string before(begin, size + 1);  // the whole buffer, bytes after an early NUL too

    const char* stripped = dlgtext::StripEnclosingQuotes(begin);
    fuzz::Require(stripped >= begin && stripped <= begin + length, "the result lies in the buffer");
    const std::size_t room = static_cast<std::size_t>(begin + size + 1 - stripped);
    const void* terminator = std::memchr(stripped, '\0', room);
    fuzz::Require(terminator != nullptr, "the result is ended within the buffer");
    const auto strippedLength = static_cast<std::size_t>(static_cast<const char*>(terminator) - stripped);

    const std::string after(begin, size + 1);
    if (before[0] != '"') {
        fuzz::Require(stripped == begin && after == before, "a path without an opening quote is left alone");
        return 0;
    }
    fuzz::Require(stripped == begin + 1, "the opening quote is dropped");
    const bool closed = length >= 2 && before[length - 1] == '"';
    fuzz::Require(strippedLength == (closed ? length - 2 : length - 1), "only a closing quote is cut");
    std::string expected = before;
    if (closed) expected[length - 1] = '\0';
    fuzz::Require(after == expected, "the buffer changes only where the closing quote stood");
    return 0;
}
