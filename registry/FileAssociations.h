// The shell association of the handheld file types: making the program their
// opener, telling whether it still is, and handing them back to the standard
// installer.
#pragma once

namespace assoc {

// Registering and handing back write only the entries that differ, and tell
// whether they wrote any: the shell is told of a change only then.
bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                     const char* exePath);
bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath);
bool RestoreStandardInstaller(const char* extension, const char* progId);

// Tells the shell that file associations changed, so Explorer shows the new
// icons and openers without waiting for a restart.
void NotifyShellOfAssociationChange();

}  // namespace assoc
