#include "framework/CommandTail.h"

#include "framework/EnclosingQuotes.h"

#include <type_traits>

namespace cmdtail {

namespace {

// One rule for bytes and for 16-bit code units; the latter have no lead units
// that matter here, since no half of a surrogate pair is a quote or a blank.
template <class Char, class IsLead>
const Char* TailOf(const Char* line, IsLead isLead) {
    const auto code = [](const Char* p) {
        return static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(*p));
    };
    const Char* p = line;
    if (*p == '"') {
        ++p;
        while (*p != '\0' && *p != '"') {
            // A trail byte may look like a quote; it belongs to its lead byte.
            if (isLead(code(p)) && p[1] != '\0') ++p;
            ++p;
        }
        if (*p == '"') ++p;
    } else {
        while (code(p) > 32) ++p;
    }
    while (*p != '\0' && code(p) <= 32) ++p;
    return p;
}

}  // namespace

const char* Tail(const char* line, LeadBytePredicate isLeadByte) {
    return TailOf(line, [isLeadByte](unsigned code) { return isLeadByte(static_cast<unsigned char>(code)); });
}

const char16_t* Tail(const char16_t* line) {
    return TailOf(line, [](unsigned) { return false; });
}

std::optional<std::string> AnsiPath(std::u16string_view path, AnsiConverter toAnsi,
                                    ShortPathLookup shortPath) {
    std::string ansi;
    if (toAnsi(path, ansi)) return ansi;
    const std::u16string shortForm = shortPath(std::u16string(path));
    if (!shortForm.empty() && toAnsi(shortForm, ansi)) return ansi;

    // The folder's short form and the file's own name. A drive's letter always converts, so
    // where the name does and the path does not, the folder is more than a drive's root.
    const std::size_t slash = path.find_last_of(u"\\/");
    std::string name;
    if (slash == std::u16string_view::npos || slash == 0 || !toAnsi(path.substr(slash + 1), name) ||
        name.empty())
        return std::nullopt;
    const std::u16string shortFolder = shortPath(std::u16string(path.substr(0, slash)));
    if (shortFolder.empty() || !toAnsi(shortFolder, ansi)) return std::nullopt;
    return ansi + '\\' + name;
}

std::optional<std::string> AnsiTail(const char16_t* line, AnsiConverter toAnsi, ShortPathLookup shortPath) {
    const std::u16string_view tail = Tail(line);
    std::string ansi;
    if (toAnsi(tail, ansi)) return ansi;

    const quotes::Enclosed<char16_t> enclosed = quotes::Enclosing(tail);
    std::optional<std::string> path = AnsiPath(enclosed.inside, toAnsi, shortPath);
    if (!path) return std::nullopt;
    if (enclosed.opening) path->insert(0, 1, '"');
    if (enclosed.closing) path->push_back('"');
    return path;
}

}  // namespace cmdtail
