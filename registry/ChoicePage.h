// Where the user makes the program the default opener when a choice of their
// own names another program, which no program may write: chosen by the Windows
// version, as a plain rule with no platform calls (it builds natively too).
#pragma once

#include <string>

namespace choice {

struct WindowsVersion {
    unsigned long major;
    unsigned long minor;
    unsigned long build;
    unsigned long revision;  // the update revision of the build (UBR), 0 where unknown
};

enum class Page {
    None,               // XP and older: there is no choice of the user's own to change
    AssociationDialog,  // Vista to 8.1: the Set Associations dialog for the registered name
    DefaultApps,        // Windows 10: the Default apps settings
    AppDefaults,        // Windows 11 from the update that added it: those settings at the program's own page
};

Page PageFor(const WindowsVersion& version);

// The settings URI of DefaultApps and AppDefaults; empty for the others. AppDefaults names
// the registration the page belongs to: the machine's (the setup's) or the user's.
std::string SettingsUri(Page page, bool registeredForMachine);

}  // namespace choice
