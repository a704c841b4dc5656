// The shell association of the handheld file types: offering the program as
// their opener, making it their opener, telling whether it still is, and
// handing them back to the standard installer.
#pragma once

namespace assoc {

// Writes the entries of every start but "/u" (AssociationEntries.h) that differ.
void WriteApplicationEntries(const char* exePath);

// Registering and handing back write only the entries that differ, and tell
// whether they wrote any: the shell is told of a change only then.
bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                     const char* exePath);
// The program is a type's opener when the chosen program and the class's open
// command are its own, and no choice of the user's own names another program.
bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath);
bool RestoreStandardInstaller(const char* extension, const char* progId);

// Whether the user's own choice of opener for a type names another program
// (Windows 8 and later keep it; no program may write it).
bool UsersChoiceNamesAnother(const char* extension, const char* progId);
// Opens the system's own place where the user makes the program the default,
// for this Windows; nothing on XP.
void OpenUsersChoicePage();

// Tells the shell that file associations changed, so Explorer shows the new
// icons and openers without waiting for a restart.
void NotifyShellOfAssociationChange();

}  // namespace assoc
