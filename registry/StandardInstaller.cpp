#include "registry/StandardInstaller.h"

#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"

namespace installer {

namespace {

// In a registered open command, "%1" follows the program's path after one
// character (the space) or two (a space and the quote opening "%1").
constexpr std::size_t kCutBeforeQuotedPlaceholder = 2;
constexpr std::size_t kCutBeforePlaceholder = 1;

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The folder that holds a program's file, as a full path; empty when it cannot be formed.
std::string FolderOf(const std::string& program) {
    char full[MAX_PATH] = {};
    char* name = nullptr;
    const DWORD length = GetFullPathNameA(program.c_str(), MAX_PATH, full, &name);
    if (length == 0 || length >= MAX_PATH || name == nullptr) return {};
    return std::string(full, name);
}

}  // namespace

std::string FindStandardInstaller() {
    const std::string otherInstaller =
        reg::ReadText(HKEY_CLASSES_ROOT, layout::kOtherInstallerCommandKey, layout::kDefaultValue);
    if (!otherInstaller.empty())
        return cmdtext::ProgramFromCommand(otherInstaller, kCutBeforeQuotedPlaceholder);

    const std::string desktopFolder =
        reg::ReadText(HKEY_CURRENT_USER, layout::kDesktopCoreKey, layout::kDesktopPathValue);
    if (!desktopFolder.empty()) return cmdtext::InstallerInFolder(desktopFolder);

    const std::string standardCommand =
        reg::ReadText(HKEY_CLASSES_ROOT, layout::kStandardInstallerCommandKey, layout::kDefaultValue);
    return cmdtext::ProgramFromCommand(standardCommand, kCutBeforePlaceholder);
}

void LaunchStandardInstaller() {
    const std::string installer = FindStandardInstaller();
    if (installer.empty()) return;

    for (const std::string& candidate : cmdtext::LaunchCandidates(installer)) {
        if (!Exists(candidate)) continue;
        std::string commandLine = cmdtext::LaunchCommandLine(installer);
        // In its own folder, not in the one this process was started in (often the document's).
        const std::string folder = FolderOf(candidate);
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(candidate.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                            folder.empty() ? nullptr : folder.c_str(), &startup, &process))
            return;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        // The installer takes over; this process ends here without its own clean-up.
        ExitProcess(0);
    }
}

}  // namespace installer
