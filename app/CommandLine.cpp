/*
 * Cuts command-line text into paths by scanning characters, keeping no state between calls.
 * Templates over the character type give the char and char16_t overloads one rule. SplitFiles
 * first tries the tail as one path through WithoutEnclosingQuotes, then cuts it with Pieces and
 * tests each piece through the caller's callbacks.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <string_view>

namespace cmdline {

namespace {

template <class Char>
std::basic_string<Char> PathOf(std::basic_string_view<Char> line) {
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        // Without a closing quote find gives npos, and substr then keeps the whole rest.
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
    // The length test comes first, so the indexing stays in range.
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

std::u16string_view WithoutEnclosingQuotes(std::u16string_view tail) {
    if (tail.empty() || tail.front() != u'"') return tail;
    tail.remove_prefix(1);
    // A tail of one lone quote is empty by now, and back() needs a character.
    if (!tail.empty() && tail.back() == u'"') tail.remove_suffix(1);
    return tail;
}

namespace {

std::vector<std::u16string> Pieces(std::u16string_view tail) {
    std::vector<std::u16string> pieces;
    std::u16string piece;
    bool quoted = false;
    bool inPiece = false;  // a pair of quotes alone is a piece too, an empty one
    for (const char16_t c : tail) {
        if (c == u'"') {
            // Quotes toggle in mid-piece too: a"b c"d is the single piece ab cd.
            quoted = !quoted;
            inPiece = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            // A run of blanks adds no empty pieces.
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

std::vector<std::u16string> SplitFiles(std::u16string_view tail, FileExists exists, PathKey key) {
    if (exists(std::u16string(WithoutEnclosingQuotes(tail)))) return {};
    std::vector<std::u16string> files;
    std::vector<std::u16string> keys;
    for (std::u16string& piece : Pieces(tail)) {
        // One failing piece, such as "", also discards the files already gathered.
        if (piece.empty() || !exists(piece)) return {};
        std::u16string pieceKey = key(piece);
        // The first spelling is kept; a later one with an equal key is skipped.
        if (std::find(keys.begin(), keys.end(), pieceKey) != keys.end()) continue;
        keys.push_back(std::move(pieceKey));
        files.push_back(std::move(piece));
    }
    return files;
}

}  // namespace cmdline
