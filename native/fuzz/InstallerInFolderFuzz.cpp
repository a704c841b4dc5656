// Fuzzes the standard installer's path inside the desktop software's folder.
#include "registry/CommandText.h"

#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view folder = fuzz::Bytes(data, size);
    const std::string installer = cmdtext::InstallerInFolder(folder);
    const std::string_view name = "\\InstApp.exe";

    fuzz::Require(installer.size() == folder.size() + name.size(), "only the installer's name is added");
    fuzz::Require(installer.compare(0, folder.size(), folder) == 0, "the folder is kept as it is");
    fuzz::Require(installer.compare(folder.size(), name.size(), name) == 0, "the installer's name ends it");
    // Its name has a dot, so the launcher tries this one file and no other.
    fuzz::Require(cmdtext::LaunchCandidates(installer) == std::vector<std::string>{installer},
                  "the installer is started by its full name");
    return 0;
}
