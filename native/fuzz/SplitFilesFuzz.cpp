// Fuzzes the reading of a start: the splitting of a tail that names several files, and the switches.
#include "app/Start.h"

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

// A file system where a path exists when it is not empty, holds no quote and its length is not a
// multiple of three.
bool Exists(const std::u16string& path) {
    return !path.empty() && path.find(u'"') == std::u16string::npos && path.size() % 3 != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string tail;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        tail.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const std::vector<std::u16string> files = start::SplitFiles(tail, Exists);
    for (const std::u16string& file : files) {
        fuzz::Require(Exists(file), "every file names one");
        fuzz::Require(file.find(u' ') == std::u16string::npos || tail.find(u'"') != std::u16string::npos,
                      "a blank inside a file came from quotes");
    }

    // The start: a switch names no file, and a start that installs names at least one.
    const start::Start begun = start::ReadStart(tail, Exists);
    fuzz::Require(begun.mode == start::Mode::Install ? !begun.files.empty() : begun.files.empty(),
                  "a switch names no file; files, at least one");
    if (!files.empty()) fuzz::Require(begun.files == files, "the start takes the split's files");
    std::u16string whole = tail;
    if (!whole.empty() && whole.front() == u'"') {
        whole.erase(0, 1);
        if (!whole.empty() && whole.back() == u'"') whole.pop_back();
    }
    if (Exists(whole)) fuzz::Require(files.empty(), "a tail that names a file is that one file, whole");
    if (files.empty()) return 0;

    // The files, quoted and joined by blanks, split into the same files, unless they are one path.
    std::u16string joined;
    for (const std::u16string& file : files) joined += u"\"" + file + u"\" ";
    if (files.size() > 1) fuzz::Require(start::SplitFiles(joined, Exists) == files, "quoting round trip");
    return 0;
}
