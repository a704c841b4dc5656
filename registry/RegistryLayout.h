// Every registry key and value the program reads or writes, in one place.
//
//  HKEY_CURRENT_USER
//    Software\Pelorin                                   (the program's settings)
//      DontAsk            REG_DWORD 1 once "Do not ask again" was ticked
//      LastUser           REG_SZ    the user chosen at the last install, or "All"
//    Software\Pelorin\Capabilities                     (the registered application, written at every start
//      ApplicationName    REG_SZ    "Pelorin"            where the machine's registration below is absent)
//      ApplicationDescription   REG_SZ  a sentence saying what it does
//      ApplicationIcon    REG_SZ    <exe>,0
//    Software\Pelorin\Capabilities\FileAssociations
//      <ext>              REG_SZ    <own ProgID>, for each file type
//    Software\RegisteredApplications
//      Pelorin            REG_SZ    "Software\Pelorin\Capabilities"
//    Software\BackupBuddy
//      SkipOnNextHotSync  REG_DWORD 1, written for each user whose next HotSync is readied
//    Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\<ext>
//      Application        REG_SZ    "Pelorin.exe" (ours) or "InstApp.exe" (handed back)
//    ...\FileExts\<ext>\UserChoice                      (read only) the user's own choice, Vista on
//      Progid             REG_SZ    the class chosen; no program may write it (from Windows 8 on, hashed)
//    ...\FileExts\<ext>\UserChoiceLatest                (read only) the same, where current Windows 11 keeps
//    it
//      ProgId             REG_SZ    the class chosen
//    Software\U.S. Robotics\Pilot Desktop\Core          (read only)
//      Path               REG_SZ    the desktop software's folder, holding InstApp.exe
//
//  HKEY_LOCAL_MACHINE
//    SOFTWARE\Microsoft\Windows NT\CurrentVersion       (read only, its 64-bit view)
//      UBR                REG_DWORD the revision of the running build (Windows 10 on)
//    Software\RegisteredApplications                   (read only; one key for both views)
//      Pelorin            REG_SZ    the setup's registration for every user; the capabilities it
//                                   names are in the 64-bit view
//
//  The classes: written through HKEY_CLASSES_ROOT, and where that is refused into
//  HKEY_CURRENT_USER\Software\Classes, the user's layer; read from the user's
//  layer first (registry/Classes.h)
//    Applications\Pelorin.exe                          FriendlyAppName "Pelorin" (the name "Open with" shows)
//    Applications\Pelorin.exe\SupportedTypes           .pdb, .pqa, .prc = "" (offered for these types alone)
//    Applications\Pelorin.exe\shell                    default "open", FriendlyCache "Pelorin"
//    Applications\Pelorin.exe\shell\open               MultiSelectModel "Player"
//    Applications\Pelorin.exe\shell\open\command       default "<exe>" "%1"
//   the program's own class of each type, <own ProgID> (Pelorin.pdb, ...), every start but "/u":
//    <own ProgID>                                      default <friendly name>
//    <own ProgID>\DefaultIcon                          default <exe>,0
//    <own ProgID>\Shell\open                           MultiSelectModel "Player"
//    <own ProgID>\Shell\open\command                   default "<exe>" "%1"
//    <ext>\OpenWithProgids                             <own ProgID> = "" (offered in "Open with")
//   the shared class of each type, <ProgID> (pdbFile, ...), after Yes, and handed back by "/u":
//    <ext>                                             default <ProgID>
//    <ProgID>                                          default <friendly name>
//    <ProgID>\DefaultIcon                              default <exe>,0
//    <ProgID>\Shell\open                               MultiSelectModel "Player" ("Document" handed back)
//    <ProgID>\Shell\open\command                       default "<exe>" "%1"
//    InstallBuddy.Document\shell\open\command          (read only) another installer's command
//    Applications\Instapp.exe\shell\open\command       (read only) the standard installer's command
//
// Texts are 8-bit ANSI REG_SZ with the terminator counted; numbers REG_DWORD.
// An installer's command stored as REG_EXPAND_SZ is expanded when read. Keys
// are opened for reading with read access, for writing with write access, and
// closed after their one or two values.
#pragma once

#include <cstddef>

namespace layout {

// Settings.
inline constexpr char kSettingsKey[] = "Software\\Pelorin";
inline constexpr char kDontAskValue[] = "DontAsk";
inline constexpr char kLastUserValue[] = "LastUser";

// The backup program's flag.
inline constexpr char kBackupKey[] = "Software\\BackupBuddy";
inline constexpr char kSkipNextSyncValue[] = "SkipOnNextHotSync";

// The shell's application entry for the program.
inline constexpr char kAppShellKey[] = "Applications\\Pelorin.exe\\shell";
inline constexpr char kAppOpenVerbKey[] = "Applications\\Pelorin.exe\\shell\\open";
inline constexpr char kAppOpenCommandKey[] = "Applications\\Pelorin.exe\\shell\\open\\command";
inline constexpr char kFriendlyCacheValue[] = "FriendlyCache";
inline constexpr char kOpenVerb[] = "open";
inline constexpr char kFriendlyName[] = "Pelorin";
// What "Open with" names the program by from Vista on (without it, the version block's description).
inline constexpr char kFriendlyAppNameValue[] = "FriendlyAppName";
// The types "Open with" offers the program for; without the key, every type.
inline constexpr char kAppSupportedTypesKey[] = "Applications\\Pelorin.exe\\SupportedTypes";

// The user's own layer of the classes, in front of a class key's path.
inline constexpr char kUserClassesPrefix[] = "Software\\Classes\\";

// The program as a registered application, offered in "Open with" and in the
// system's default-apps settings.
inline constexpr char kOpenWithProgIdsSubkey[] = "\\OpenWithProgids";
inline constexpr char kCapabilitiesKey[] = "Software\\Pelorin\\Capabilities";
inline constexpr char kCapabilitiesFileAssociationsKey[] =
    "Software\\Pelorin\\Capabilities\\FileAssociations";
inline constexpr char kApplicationNameValue[] = "ApplicationName";
inline constexpr char kApplicationDescriptionValue[] = "ApplicationDescription";
inline constexpr char kApplicationDescription[] = "Installs handheld files through the HotSync software.";
inline constexpr char kApplicationIconValue[] = "ApplicationIcon";
// Under HKEY_CURRENT_USER for the user, under HKEY_LOCAL_MACHINE for every user (the setup's). Windows
// lists a name registered in both twice, so a start registers it for its user only where the
// machine's is absent.
inline constexpr char kRegisteredApplicationsKey[] = "Software\\RegisteredApplications";
// The registered name: the value under RegisteredApplications, which the system's pages are given.
inline constexpr char kRegisteredAppName[] = "Pelorin";

// Where the user makes the program the default on Windows 10 and 11, and the
// queries that name the registered application, the user's or the machine's, to open its own page.
inline constexpr char kDefaultAppsUri[] = "ms-settings:defaultapps";
inline constexpr char kRegisteredAppUserQuery[] = "?registeredAppUser=";
inline constexpr char kRegisteredAppMachineQuery[] = "?registeredAppMachine=";

// The revision of the running build, beside its number: Windows 11 opens the program's own
// page of the default-apps settings only from some revision on. Read in the 64-bit view, as
// the 32-bit one of 64-bit Windows need not carry it.
inline constexpr char kWindowsVersionKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr char kRevisionValue[] = "UBR";

// The file types' entries.
inline constexpr char kFileExtsKeyPrefix[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
inline constexpr char kApplicationValue[] = "Application";
inline constexpr char kOurExeName[] = "Pelorin.exe";
inline constexpr char kStandardInstallerExeName[] = "InstApp.exe";
inline constexpr char kDefaultIconSubkey[] = "\\DefaultIcon";
inline constexpr char kOpenVerbSubkey[] = "\\Shell\\open";
inline constexpr char kOpenCommandSubkey[] = "\\Shell\\open\\command";
// How Explorer hands a selection to an open verb. A plain command verb ("Document", its
// default) is offered for at most 15 items and starts one process per item; "Player" is
// offered for up to 100 and still one process per item, which the program gathers into one
// dialog. Handing back restores the default, so the standard installer is not started per item.
inline constexpr char kMultiSelectModelValue[] = "MultiSelectModel";
inline constexpr char kMultiSelectOurs[] = "Player";
inline constexpr char kMultiSelectDefault[] = "Document";

// The user's own choice of opener, below the FileExts key (Vista on; current Windows 11 keeps
// it under UserChoiceLatest, its value spelt "ProgId"), and the classes in it that leave the
// program the opener.
inline constexpr char kUserChoiceSubkey[] = "\\UserChoice";
inline constexpr char kProgIdValue[] = "Progid";
inline constexpr char kUserChoiceLatestSubkey[] = "\\UserChoiceLatest";
inline constexpr char kLatestProgIdValue[] = "ProgId";
inline constexpr char kOurApplicationClass[] = "Applications\\Pelorin.exe";

// Where the standard installer is found, in the order they are consulted.
inline constexpr char kOtherInstallerCommandKey[] = "InstallBuddy.Document\\shell\\open\\command";
inline constexpr char kDesktopCoreKey[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
inline constexpr char kDesktopPathValue[] = "Path";
inline constexpr char kStandardInstallerCommandKey[] = "Applications\\Instapp.exe\\shell\\open\\command";
// In an open command found there, "%1" follows the program's path after one character (the
// space) or two (a space and the quote opening "%1"): how far ahead of its "%" the command is cut.
inline constexpr std::size_t kCutBeforeQuotedPlaceholder = 2;
inline constexpr std::size_t kCutBeforePlaceholder = 1;

// The default (unnamed) value of a key.
inline constexpr char kDefaultValue[] = "";

// The handheld file types, always processed in this order. Each has two classes: the shared
// one (`progId`), which Yes makes the program's and "/u" hands back to the standard installer,
// and the program's own (`ownProgId`, in the Vendor.Type form), which names only the program and
// is what the candidate entries offer, so that choosing the program under "Open with" or in the
// default-apps settings starts the program whoever the shared class names at the time.
struct PalmFileType {
    const char* extension;
    const char* progId;
    const char* friendlyName;
    const char* ownProgId;
};
inline constexpr PalmFileType PalmFileTypes[] = {
    {".pdb", "pdbFile", "Palm Database", "Pelorin.pdb"},
    {".pqa", "pqaFile", "Palm Query Application", "Pelorin.pqa"},
    {".prc", "prcFile", "Palm Application", "Pelorin.prc"},
};

}  // namespace layout
