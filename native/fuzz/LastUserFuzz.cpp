// Fuzzes the comparison with the stored last user. The input is two names
// split at its first NUL: the stored one, then a user's.
#include "ui/InstallDlgText.h"

#include <algorithm>
#include <string>

#include "FuzzSupport.h"

namespace {

// A name in a heap block of its own, so only its bytes can make it equal to another.
std::unique_ptr<char[]> Copy(std::string_view name) {
    return fuzz::Terminated(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const auto stored = Copy(input.substr(0, split));
    const auto name = Copy(split < input.size() ? input.substr(split + 1) : std::string_view());
    const std::string_view storedText = stored.get();
    const std::string_view nameText = name.get();

    for (const std::string_view text : {storedText, nameText}) {
        fuzz::Require(dlgtext::IsLastUser(Copy(text).get(), Copy(text).get()) == !text.empty(),
                      "a name matches its own copy unless it is empty");
        if (text.empty()) continue;
        // One byte changed, as by another letter case: no longer the same user.
        auto changed = Copy(text);
        char& byte = changed[text.size() / 2];
        byte = static_cast<char>(byte ^ 0x20) != '\0' ? static_cast<char>(byte ^ 0x20) : '\x01';
        fuzz::Require(!dlgtext::IsLastUser(Copy(text).get(), changed.get()), "one changed byte tells apart");
    }
    const bool matches = dlgtext::IsLastUser(stored.get(), name.get());
    if (matches) fuzz::Require(!storedText.empty() && storedText == nameText, "only the same bytes match");
    if (!storedText.empty() && !nameText.empty())
        fuzz::Require(matches == dlgtext::IsLastUser(name.get(), stored.get()),
                      "the comparison is symmetric");
    return 0;
}
