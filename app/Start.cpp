/*
 * Cuts the program's own path from a command line and turns the tail after it into a mode with its
 * files. ReadStart tries the switches first, then SplitFiles, which tests the whole tail as one
 * path before it tests what Pieces cuts. The disk is reached only through the caller's `exists`,
 * and no state is kept between calls.
 */
#include "app/Start.h"

#include "framework/EnclosingQuotes.h"

#include <algorithm>
#include <string_view>

namespace start {

namespace {

template <class Char>
std::basic_string<Char> PathOf(std::basic_string_view<Char> line) {
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        // Without a closing quote find gives npos, and substr then takes all that is left.
        return std::basic_string<Char>(line.substr(0, line.find('"')));
    }
    return std::basic_string<Char>(line.substr(0, line.find(' ')));
}

}  // namespace

std::string ExePath(const char* line) {
    return PathOf<char>(line);
}

std::u16string ExePath(const char16_t* line) {
    return PathOf<char16_t>(line);
}

namespace {

template <class Char>
bool IsAbsolute(std::basic_string_view<Char> path) {
    const auto isSlash = [](Char c) { return c == '\\' || c == '/'; };
    // The size is tested first, so a short or empty path is never indexed past its end.
    const bool isDrive = path.size() >= 3 &&
                         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                         path[1] == ':' && isSlash(path[2]);
    return isDrive || (path.size() >= 2 && isSlash(path[0]) && isSlash(path[1]));
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
    return IsAbsolute(path);
}

bool IsAbsolutePath(std::u16string_view path) {
    return IsAbsolute(path);
}

namespace {

std::vector<std::u16string> Pieces(std::u16string_view tail) {
    std::vector<std::u16string> pieces;
    std::u16string piece;
    bool quoted = false;
    bool inPiece = false;  // a pair of quotes alone is a piece too, an empty one
    for (const char16_t c : tail) {
        if (c == u'"') {
            // Quotes may open inside a piece: a"b c"d becomes the one piece ab cd.
            quoted = !quoted;
            inPiece = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            // A run of blanks ends one piece and adds no empty ones.
            if (inPiece) pieces.push_back(piece);
            piece.clear();
            inPiece = false;
        } else {
            piece.push_back(c);
            inPiece = true;
        }
    }
    if (inPiece) pieces.push_back(piece);
    return pieces;
}

}  // namespace

std::vector<std::u16string> SplitFiles(std::u16string_view tail, FileExists exists) {
    // The tail as the install dialog takes one path.
    if (exists(std::u16string(quotes::Enclosing(tail).inside))) return {};
    std::vector<std::u16string> files;
    for (std::u16string& piece : Pieces(tail)) {
        // One miss drops the files already gathered, so ReadStart falls back to the whole tail.
        if (piece.empty() || !exists(piece)) return {};
        files.push_back(std::move(piece));
    }
    return files;
}

Start ReadStart(std::u16string_view tail, FileExists exists) {
    constexpr struct {
        std::u16string_view text;
        Mode mode;
    } kSwitches[] = {{u"", Mode::ReadyEveryone},
                     {u"/u", Mode::HandBack},
                     {u"/i", Mode::RegisterOnly},
                     {u"/ask", Mode::AskAgain}};
    // Only an exact match counts: "/u" with a blank after it goes on as files.
    for (const auto& known : kSwitches)
        if (tail == known.text) return {known.mode, {}};
    std::vector<std::u16string> files = SplitFiles(tail, exists);
    // Keeps Install from ever carrying an empty list.
    if (files.empty()) files.emplace_back(quotes::Enclosing(tail).inside);
    return {Mode::Install, std::move(files)};
}

}  // namespace start
