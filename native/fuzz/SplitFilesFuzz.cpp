// Fuzzes the splitting of a tail that names several files.
#include "app/CommandLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

// A file system where a path exists when it is not empty, holds no quote and its length is not a
// multiple of three; the key folds ASCII case, as two spellings of one path.
bool Exists(const std::u16string& path) {
    return !path.empty() && path.find(u'"') == std::u16string::npos && path.size() % 3 != 0;
}

std::u16string Key(const std::u16string& path) {
    std::u16string key = path;
    for (char16_t& c : key)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string tail;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        tail.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const std::vector<std::u16string> files = cmdline::SplitFiles(tail, Exists, Key);

    std::vector<std::u16string> keys;
    for (const std::u16string& file : files) {
        fuzz::Require(Exists(file), "every file names one");
        fuzz::Require(file.find(u' ') == std::u16string::npos || tail.find(u'"') != std::u16string::npos,
                      "a blank inside a file came from quotes");
        fuzz::Require(std::find(keys.begin(), keys.end(), Key(file)) == keys.end(), "each file once");
        keys.push_back(Key(file));
    }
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
    if (files.size() > 1)
        fuzz::Require(cmdline::SplitFiles(joined, Exists, Key) == files, "quoting round trip");
    return 0;
}
