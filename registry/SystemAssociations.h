// The system's own association objects and dialogs (Vista and later), in their own room: the
// question which class really opens a type for this user, the Set Associations dialog, and the
// chooser of a program for a file. Declared here because the program's own code sees XP's headers,
// which lack them; registry/FileAssociations decides when each is asked.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace sysassoc {

// An ASCII name (an extension, the registered name) as the 16-bit text the shell's calls take.
std::u16string WideName(const char* name);

// The class the system says opens files of an extension for this user (Vista and later,
// IApplicationAssociationRegistration::QueryCurrentDefault, effective level); nothing where it
// gives no answer. A name the ANSI code page cannot hold comes back empty: no class of the
// program's is named so.
std::optional<std::string> EffectiveDefaultClass(const char* extension);

// Vista to 8.1: the Set Associations dialog for the registered name; false when it cannot be
// created or its launch fails. (From Windows 10 on the same call only shows a note pointing at the
// settings.) COM must be ready on this thread.
bool LaunchAssociationDialog();

// The system's own chooser of a program for a file (SHOpenWithDialog, Vista and
// later), in its own layout, declared here as the XP headers lack it.
struct OpenWithRequest {
    const wchar_t* file;
    const wchar_t* fileClass;  // nullptr: the class of the file's extension
    int flags;
};
inline constexpr int kOpenWithRegisterExtension = 0x2;  // OAIF_REGISTER_EXT: OK registers the choice
inline constexpr int kOpenWithForceRegistration = 0x8;  // OAIF_FORCE_REGISTRATION: "Always use" ticked
// The file the chooser is named for a type: this and the type's extension.
inline constexpr char kChooserFileName[] = "Handheld file";
using OpenWithDialog = HRESULT(WINAPI*)(HWND owner, const OpenWithRequest* request);
// The system's chooser (SHOpenWithDialog), bound on first use; E_NOTIMPL where there is none.
HRESULT WINAPI OpenWithDialogOfTheSystem(HWND owner, const OpenWithRequest* request);

}  // namespace sysassoc
