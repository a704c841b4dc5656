// Text rules for shell commands and installer paths. No platform calls, so they
// also build natively for sanitizers and fuzzing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cmdtext {

// The program part of a registered open command: the text up to its first "%",
// less the `cutBefore` characters just ahead of it (a "%" earlier than that
// cuts nothing).
// A program in double quotes, the standard registered form, comes out without
// them, since no file is named with quotes.
std::string ProgramFromCommand(std::string_view command, std::size_t cutBefore);

// The standard installer inside the desktop software's folder, joined as is.
std::string InstallerInFolder(std::string_view folder);

// The open command written for a program: its path and "%1", each in quotes, so
// neither a space in the program's folder nor one in the file's path splits it.
std::string OpenCommand(std::string_view exePath);

// The icon entry naming the first icon in a program.
std::string IconEntry(std::string_view exePath);

// The file names tried, in order, when starting a program by path: the path
// itself when its file-name part has a dot, otherwise the path with each of
// ".com", ".exe", ".bat" and ".cmd". A bare name is taken from the current folder.
std::vector<std::string> LaunchCandidates(std::string_view path);

// The command line a started program receives: its path alone, quoted when it
// holds a blank so that the program sees one argument.
std::string LaunchCommandLine(std::string_view path);

}  // namespace cmdtext
