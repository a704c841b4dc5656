// The shell association of the handheld file types: offering the program as
// their opener, making it their opener, telling whether it still is, and
// handing them back to the standard installer.
#pragma once

#include "registry/ChoicePage.h"
#include "registry/SystemAssociations.h"

#include <windows.h>

namespace assoc {

// Writes the entries of every start but "/u" (AssociationEntries.h) that differ: the class
// entries, and the registered application where the machine's registration is absent.
void WriteApplicationEntries(const char* exePath);

// Registering and handing back write only the entries that differ, and tell
// whether they wrote any: the shell is told of a change only then.
bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                     const char* exePath);
// From Vista on, where the system answers which class really opens the type, the
// program is its opener when that class has the program's open command; elsewhere
// when the chosen program and the class's open command are its own, the extension
// names that class, and no choice of the user's own names another program
// (registry/AssociationEntries.h, IsOpener).
bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath);
bool RestoreStandardInstaller(const char* extension, const char* progId);

// After registering, where the program still does not open a type (as the system
// answers, or where it gives no answer, as the registry says: most often a choice
// of the user's own names another program, which no program may write), opens the
// system's own place where the user makes the program the default, for this
// Windows; nothing on XP, nor where the program opens every type.
void OpenUsersChoicePage(const char* exePath);
// The same for the given Windows version. On Vista to 8.1, where the Set
// Associations dialog cannot be created or fails, the system's chooser comes
// instead, called through `openWith` once for each type another program opens.
// On Windows 11 the page is the registration's own: the machine's where the setup
// made one, else the user's.
void OpenUsersChoicePage(const choice::WindowsVersion& version, const char* exePath,
                         sysassoc::OpenWithDialog openWith);

// Tells the shell that file associations changed, so Explorer shows the new
// icons and openers without waiting for a restart.
void NotifyShellOfAssociationChange();

}  // namespace assoc
