#include "registry/StandardInstaller.h"

#include "framework/FilePath.h"
#include "registry/Classes.h"
#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"
#include "registry/ShellStart.h"

#include <cstring>

namespace installer {

namespace {

// Not in every MinGW's headers: CreateProcess refusing a program whose manifest asks for elevation.
constexpr DWORD kElevationRequired = 740;

// A REG_EXPAND_SZ text with the environment's variables put in (a "%1" is no
// variable and stays); any other text as it is.
std::string Expanded(const reg::StoredText& stored) {
    if (stored.type != REG_EXPAND_SZ || stored.text.empty()) return stored.text;
    const DWORD needed = ExpandEnvironmentStringsA(stored.text.c_str(), nullptr, 0);
    if (needed == 0) return stored.text;
    // The ANSI form may ask for one byte more than it reports.
    std::string expanded(needed + 1, '\0');
    const DWORD written = ExpandEnvironmentStringsA(stored.text.c_str(), expanded.data(), needed + 1);
    if (written == 0 || written > needed + 1) return stored.text;
    expanded.resize(std::strlen(expanded.c_str()));
    return expanded;
}

std::string ReadCommand(const char* key) {
    return Expanded(classes::Read(key, layout::kDefaultValue));
}

DWORD CreateWithProcess(const std::string& file, const std::string& commandLine) {
    std::string line = commandLine;
    // In its own folder, not in the one this process was started in (often the document's).
    const std::string folder = filepath::FolderOf(file);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(file.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return GetLastError();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ERROR_SUCCESS;
}

bool OpenWithShell(const std::string& file) {
    return shell::Open(file.c_str());
}

}  // namespace

const Starters kSystemStarters = {CreateWithProcess, OpenWithShell};

std::string FindStandardInstaller() {
    const std::string otherInstaller = ReadCommand(layout::kOtherInstallerCommandKey);
    if (!otherInstaller.empty())
        return cmdtext::ProgramFromCommand(otherInstaller, layout::kCutBeforeQuotedPlaceholder);

    const std::string desktopFolder =
        reg::ReadText(HKEY_CURRENT_USER, layout::kDesktopCoreKey, layout::kDesktopPathValue);
    if (!desktopFolder.empty()) return cmdtext::InstallerInFolder(desktopFolder);

    return cmdtext::ProgramFromCommand(ReadCommand(layout::kStandardInstallerCommandKey),
                                       layout::kCutBeforePlaceholder);
}

bool StartStandardInstaller(const Starters& starters) {
    const std::string installer = FindStandardInstaller();
    if (installer.empty()) return false;

    for (const std::string& candidate : cmdtext::LaunchCandidates(installer)) {
        if (!filepath::Exists(candidate)) continue;
        const DWORD error = starters.create(candidate, cmdtext::LaunchCommandLine(installer));
        // Vista and later: an installer whose manifest asks to run elevated is refused to this
        // unelevated process; the shell asks the user instead. XP never refuses so.
        if (error == kElevationRequired) return starters.open(candidate);
        return error == ERROR_SUCCESS;
    }
    return false;
}

void LaunchStandardInstaller() {
    // The installer takes over; this process ends here without its own clean-up.
    if (StartStandardInstaller(kSystemStarters)) ExitProcess(0);
}

}  // namespace installer
