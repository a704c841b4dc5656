// Fuzzes the program's reading of its own path from its command line.
#include "app/Start.h"
#include "framework/CommandTail.h"
#include "tests/support/LeadBytes.h"

#include <string>

#include "FuzzSupport.h"

// Checks the path against the line itself rather than a second parser: the three rules in each
// branch together leave one possible answer, the longest run free of quotes or of spaces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Terminated(data, size);
    const std::string_view line = text.get();
    const std::string path = start::ExePath(text.get());

    if (!line.empty() && line.front() == '"') {
        fuzz::Require(!fuzz::Contains(path, "\""), "a quoted path comes out without quotes");
        fuzz::Require(line.substr(1, path.size()) == path,
                      "a quoted path is the text after the opening quote");
        // For the line "C:\a b" x, quotes included, the path has 6 characters and the closing
        // quote stands at index 7. The match above keeps this index within the line.
        const std::size_t after = 1 + path.size();
        fuzz::Require(after == line.size() || line[after] == '"', "a quoted path runs to its closing quote");
        // Both readings of the line agree on where a quoted name ends.
        if (after < line.size())
            fuzz::Require(cmdtail::Tail(text.get(), testtext::NoLeadBytes) >= text.get() + after + 1,
                          "the tail starts after the path's closing quote");
    } else {
        fuzz::Require(!fuzz::Contains(path, " "), "an unquoted path holds no space");
        fuzz::Require(line.substr(0, path.size()) == path, "an unquoted path starts the line");
        // A tab does not end the path here, only a space does; an empty line must give an empty
        // path.
        fuzz::Require(path.size() == line.size() || line[path.size()] == ' ',
                      "an unquoted path runs to a space");
    }
    return 0;
}
