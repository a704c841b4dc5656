// Fuzzes the open command and icon entry written for a program's path, read
// back the way the shell and the program read them.
#include "app/Start.h"
#include "framework/CommandTail.h"
#include "registry/CommandText.h"
#include "tests/support/LeadBytes.h"

#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A path read from the registry or the command line ends at its first NUL.
    const auto text = fuzz::Terminated(data, size);
    const std::string path = text.get();
    const std::string command = cmdtext::OpenCommand(path);
    const std::string_view file = "\"%1\"";

    fuzz::Require(command == "\"" + path + "\" " + std::string(file), "the program and the file are quoted");
    const std::string icon = cmdtext::IconEntry(path);
    fuzz::Require(icon.size() == path.size() + 2 && icon.compare(0, path.size(), path) == 0 &&
                      icon.compare(path.size(), 2, ",0") == 0,
                  "the icon entry is the path and the first icon");

    if (fuzz::Contains(path, "\"")) return 0;  // no file name holds a quote
    // Whatever blanks the folder holds, the program is the whole path and the file stays one argument.
    fuzz::Require(start::ExePath(command.c_str()) == path, "the program reads its own path back");
    fuzz::Require(std::string_view(cmdtail::Tail(command.c_str(), testtext::NoLeadBytes)) == file,
                  "the file is the whole tail");
    if (!fuzz::Contains(path, "%"))
        fuzz::Require(cmdtext::ProgramFromCommand(command, 2) == path, "the locator reads the program back");
    return 0;
}
