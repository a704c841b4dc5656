// Fuzzes the program part of a registered open command. The first byte chooses
// how far ahead of the "%" the cut falls: odd (such as '1') one character, the
// standard installer's "path %1"; even (such as '2') two, another installer's
// "path "%1"". The rest is the command.
#include "registry/CommandText.h"

#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t cutBefore = (data[0] & 1) != 0 ? 1 : 2;
    const std::string_view command = fuzz::Bytes(data + 1, size - 1);
    const std::string program = cmdtext::ProgramFromCommand(command, cutBefore);

    fuzz::Require(program.size() <= command.size(), "the program is no longer than the command");
    fuzz::Require(fuzz::Contains(command, program), "the program is a piece of the command");

    const std::size_t percent = command.find('%');
    const bool cut = percent != std::string_view::npos && percent >= cutBefore;
    const std::string_view head = cut ? command.substr(0, percent - cutBefore) : command;
    if (cut) fuzz::Require(!fuzz::Contains(program, "%"), "nothing of the placeholder is left");
    if (!head.empty() && head.front() == '"') {
        fuzz::Require(!fuzz::Contains(program, "\""), "a quoted program comes out without quotes");
        fuzz::Require(head.substr(1, program.size()) == program,
                      "a quoted program is the text in its quotes");
    } else {
        fuzz::Require(program == head, "an unquoted program is all before the cut");
    }

    // Read as a path: both registered forms of a command around it give it back.
    if (!fuzz::Contains(command, "%") && (command.empty() || command.front() != '"')) {
        const std::string path(command);
        fuzz::Require(cmdtext::ProgramFromCommand(path + " %1", 1) == path, "path %1 gives the path");
        fuzz::Require(cmdtext::ProgramFromCommand(path + " \"%1\"", 2) == path, "path \"%1\" gives the path");
    }
    return 0;
}
