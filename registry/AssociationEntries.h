// The registry entries of the shell association, as data: what every start
// writes to offer the program, what registering a file type writes, and what
// handing the type back writes. No platform calls, so the lists also build
// natively for the sanitizers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assoc {

// Where an entry's key path starts; the Win32 side maps it to a root key.
enum class Root { Classes, CurrentUser };

// One text value of one key.
struct Entry {
    Root root;
    std::string path;
    std::string name;  // empty: the key's default value
    std::string text;
    // Read back to tell whether the program is the type's opener.
    bool decidesOpener;
};

// The entries every start but "/u" writes, in order: the shell's application
// entry for the program, then the program offered as a candidate opener the way
// current Windows asks programs to (each type's class under the extension's
// OpenWithProgids, the registered application's capabilities and its name under
// RegisteredApplications). They offer; they take nothing over.
std::vector<Entry> ApplicationEntries(std::string_view exePath);

// The six entries registering writes, in the order they are written: the
// extension's class, the class's friendly name, the program chosen for the
// extension, the class's icon, how its open verb takes a selection, and its
// open command.
std::vector<Entry> RegistrationEntries(std::string_view extension, std::string_view progId,
                                       std::string_view friendlyName, std::string_view exePath);

// Handing back writes the standard installer as the chosen program first;
// only then is the installer looked up, and only when it is found are its
// command, icon and the open verb's default selection model written, in that order.
Entry HandBackChoiceEntry(std::string_view extension);
std::vector<Entry> HandBackInstallerEntries(std::string_view progId, std::string_view installerPath);

// Whether the user's own choice of opener for a file type (the class named by
// UserChoice, empty when there is none) leaves the program the opener: no
// choice, the type's own class, or the program's application class. Class
// names are key names, which Windows compares without regard to letter case.
bool ChoiceLeavesUsTheOpener(std::string_view choice, std::string_view progId);

}  // namespace assoc
