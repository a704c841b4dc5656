// Fuzzes how the standard installer is started: the file names tried and the
// command line it receives.
#include "app/Start.h"
#include "registry/CommandText.h"

#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

// The file-name part: after the last slash, or else after a drive's colon.
std::string_view NamePart(std::string_view path) {
    std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string_view::npos) slash = path.find(':');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether a blank stands outside double quotes, where it would split the line.
bool HasUnquotedBlank(std::string_view line) {
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t')) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Terminated(data, size);
    const std::string path = text.get();

    const std::vector<std::string> candidates = cmdtext::LaunchCandidates(path);
    const bool hasFolder = path.find_first_of("\\/:") != std::string::npos;
    const std::string base = hasFolder ? path : ".\\" + path;
    if (fuzz::Contains(NamePart(path), ".")) {
        fuzz::Require(candidates == std::vector<std::string>{base}, "a name with a dot is tried as it is");
    } else {
        fuzz::Require(candidates == std::vector<std::string>{base + ".com", base + ".exe", base + ".bat",
                                                             base + ".cmd"},
                      "a name without a dot is tried with each extension in order");
    }

    const std::string commandLine = cmdtext::LaunchCommandLine(path);
    const bool blank = path.find_first_of(" \t") != std::string::npos;
    fuzz::Require(commandLine == (blank ? "\"" + path + "\"" : path), "the path is quoted only for a blank");
    if (fuzz::Contains(path, "\"")) return 0;  // no file name holds a quote, so none is started
    fuzz::Require(!HasUnquotedBlank(commandLine), "no blank splits the command line");
    fuzz::Require(start::ExePath(commandLine.c_str()) == path, "the started program reads its path whole");
    return 0;
}
