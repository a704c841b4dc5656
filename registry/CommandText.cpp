#include "registry/CommandText.h"

namespace cmdtext {

std::string ProgramFromCommand(std::string_view command, std::size_t cutBefore) {
    std::string_view program = command;
    const std::size_t percent = command.find('%');
    // The subtraction is unsigned and would wrap if "%" came sooner than cutBefore. With cutBefore
    // 1, "C:\A\b.exe %1" has its "%" at 11 and keeps the first 10 characters.
    if (percent != std::string_view::npos && percent >= cutBefore)
        program = command.substr(0, percent - cutBefore);
    if (!program.empty() && program.front() == '"') {
        program.remove_prefix(1);
        // Drops whatever follows the closing quote; without one, find gives npos and the whole
        // rest is kept.
        program = program.substr(0, program.find('"'));
    }
    return std::string(program);
}

std::string InstallerInFolder(std::string_view folder) {
    std::string path(folder);
    path += "\\InstApp.exe";
    return path;
}

// IsDefaultHandler compares this text exactly with the stored command, so changing its spacing or
// quotes would make existing registrations stop matching.
std::string OpenCommand(std::string_view exePath) {
    std::string command = "\"";
    command += exePath;
    command += "\" \"%1\"";
    return command;
}

std::string IconEntry(std::string_view exePath) {
    std::string entry(exePath);
    entry += ",0";
    return entry;
}

std::vector<std::string> LaunchCandidates(std::string_view path) {
    std::string base(path);
    const std::size_t slash = path.find_last_of("\\/");
    std::size_t nameStart;
    if (slash != std::string_view::npos) {
        nameStart = slash + 1;
    } else if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) {
        nameStart = colon + 1;
    } else {
        base.insert(0, ".\\");
        nameStart = 2;
    }
    if (base.find('.', nameStart) != std::string::npos) return {base};
    std::vector<std::string> candidates;
    // Texts of their own, not pointers to them, which the program would keep among its data to be
    // relocated.
    static constexpr char kExtensions[][5] = {".com", ".exe", ".bat", ".cmd"};
    for (const char* extension : kExtensions) candidates.push_back(base + extension);
    return candidates;
}

std::string LaunchCommandLine(std::string_view path) {
    if (path.find_first_of(" \t") == std::string_view::npos) return std::string(path);
    std::string quoted = "\"";
    quoted += path;
    quoted += '"';
    return quoted;
}

}  // namespace cmdtext
