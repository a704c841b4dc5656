// What a start of the program asks for, read from its command line: its own path, and from the
// tail after it (framework/CommandTail.h) the one thing the start does and the files it names.
// Plain text rules with no platform calls, so they also build natively for sanitizers and fuzzing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace start {

// The program's own path: the text inside a leading pair of double quotes (or
// all after an unclosed one), otherwise everything up to the first space.
std::u16string ExePath(const char16_t* line);
// The same for an ANSI line. The program takes its own path from the wide line: this form is the
// fuzzers' reference of how Windows reads back the ANSI commands the program writes.
std::string ExePath(const char* line);

// Whether a path names its file without the current folder or drive: a drive,
// a colon and a backslash or slash (C:\Palm\...), or a UNC path (\\server\...).
// C:file, \file and a bare name are relative.
bool IsAbsolutePath(std::string_view path);
bool IsAbsolutePath(std::u16string_view path);

// Whether a path names an existing file.
using FileExists = bool (*)(const std::u16string& path);

// The files a tail names when it names several (Send To, a drop on the program):
// blanks outside double quotes separate, the quotes are dropped, a backslash is
// an ordinary character; in order, a file named twice as often as it is named
// (the selection takes each file once). Empty when the tail is to be taken whole,
// as one path: when that path (inside a leading quote and a quote that ends the
// tail) names a file, so an unquoted path with blanks from an older registration
// keeps working, and when any piece names none.
std::vector<std::u16string> SplitFiles(std::u16string_view tail, FileExists exists);

// What a start does.
enum class Mode {
    HandBack,       // "/u": the three types go back to the standard installer
    RegisterOnly,   // "/i": registers, and offers to become the opener
    AskAgain,       // "/ask": registers, and asks even where Pelorin is the opener or was told not to ask
    ReadyEveryone,  // no arguments: every user's next sync readied, the standard installer opened
    Install,        // anything else: the files it names, into the install dialog
};

struct Start {
    Mode mode = Mode::ReadyEveryone;
    std::vector<std::u16string> files;  // for Install: the files, named or not, at least one
};

// The start a tail asks for. A switch is the whole tail, as Windows passes it, and names no file;
// any other tail is files: several where SplitFiles finds them, else the whole tail as one path
// (inside its enclosing quotes), whether or not it names a file: the install dialog lists it, and
// the library answers for a path that names none.
Start ReadStart(std::u16string_view tail, FileExists exists);

}  // namespace start
