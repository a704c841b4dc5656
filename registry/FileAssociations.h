// The shell association of the handheld file types: offering the program as
// their opener, making it their opener, telling whether it still is, and
// handing them back to the standard installer.
#pragma once

#include "registry/ChoicePage.h"

#include <windows.h>

namespace assoc {

// Writes the entries of every start but "/u" (AssociationEntries.h) that differ.
void WriteApplicationEntries(const char* exePath);

// Registering and handing back write only the entries that differ, and tell
// whether they wrote any: the shell is told of a change only then.
bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                     const char* exePath);
// The program is a type's opener when the chosen program and the class's open
// command are its own, the extension names that class, no choice of the user's
// own names another program, and, from Vista on where the system answers, the
// class the system says really opens the type has the program's open command
// (registry/AssociationEntries.h, IsOpener).
bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath);
bool RestoreStandardInstaller(const char* extension, const char* progId);

// Whether the user's own choice of opener for a type names another program
// (Windows 8 and later keep it; no program may write it).
bool UsersChoiceNamesAnother(const char* extension, const char* progId);
// The system's own chooser of a program for a file (SHOpenWithDialog, Vista and
// later), in its own layout, declared here as the XP headers lack it.
struct OpenWithRequest {
    const wchar_t* file;
    const wchar_t* fileClass;  // nullptr: the class of the file's extension
    int flags;
};
inline constexpr int kOpenWithAllowRegistration = 0x1;  // OAIF_ALLOW_REGISTRATION
inline constexpr int kOpenWithRegisterExtension = 0x2;  // OAIF_REGISTER_EXT
using OpenWithDialog = HRESULT(WINAPI*)(HWND owner, const OpenWithRequest* request);

// Opens the system's own place where the user makes the program the default,
// for this Windows; nothing on XP.
void OpenUsersChoicePage();
// The same for the given Windows version. On Vista to 8.1, where the Set
// Associations dialog cannot be created or fails, the system's chooser comes
// instead, called through `openWith` once for each type whose choice names
// another program, named by its extension.
void OpenUsersChoicePage(const choice::WindowsVersion& version, OpenWithDialog openWith);

// Tells the shell that file associations changed, so Explorer shows the new
// icons and openers without waiting for a restart.
void NotifyShellOfAssociationChange();

}  // namespace assoc
