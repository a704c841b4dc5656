// Every registry key and value the program reads or writes, in one place.
//
//  HKEY_CURRENT_USER
//    Software\Pelorin                                   (the program's settings)
//      DontAsk            REG_DWORD 1 once "Do not ask again" was ticked
//      LastUser           REG_SZ    the user chosen at the last install, or "All"
//    Software\BackupBuddy
//      SkipOnNextHotSync  REG_DWORD 1, written for each user whose next HotSync is readied
//    Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\<ext>
//      Application        REG_SZ    "Pelorin.exe" (ours) or "InstApp.exe" (handed back)
//    Software\U.S. Robotics\Pilot Desktop\Core          (read only)
//      Path               REG_SZ    the desktop software's folder, holding InstApp.exe
//
//  HKEY_CLASSES_ROOT
//    Applications\Pelorin.exe\shell                    default "open", FriendlyCache "Pelorin"
//    Applications\Pelorin.exe\shell\open\command       default "<exe>" "%1"
//    <ext>                                             default <ProgID>
//    <ProgID>                                          default <friendly name>
//    <ProgID>\DefaultIcon                              default <exe>,0
//    <ProgID>\Shell\open\command                       default "<exe>" "%1"
//    InstallBuddy.Document\shell\open\command          (read only) another installer's command
//    Applications\Instapp.exe\shell\open\command       (read only) the standard installer's command
//
// Texts are 8-bit ANSI REG_SZ with the terminator counted; numbers REG_DWORD.
// Keys are opened with full access and closed after their one or two values.
#pragma once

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
inline constexpr char kAppOpenCommandKey[] = "Applications\\Pelorin.exe\\shell\\open\\command";
inline constexpr char kFriendlyCacheValue[] = "FriendlyCache";
inline constexpr char kOpenVerb[] = "open";
inline constexpr char kFriendlyName[] = "Pelorin";

// The file types' entries.
inline constexpr char kFileExtsKeyPrefix[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
inline constexpr char kApplicationValue[] = "Application";
inline constexpr char kOurExeName[] = "Pelorin.exe";
inline constexpr char kStandardInstallerExeName[] = "InstApp.exe";
inline constexpr char kDefaultIconSubkey[] = "\\DefaultIcon";
inline constexpr char kOpenCommandSubkey[] = "\\Shell\\open\\command";

// Where the standard installer is found, in the order they are consulted.
inline constexpr char kOtherInstallerCommandKey[] = "InstallBuddy.Document\\shell\\open\\command";
inline constexpr char kDesktopCoreKey[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
inline constexpr char kDesktopPathValue[] = "Path";
inline constexpr char kStandardInstallerCommandKey[] = "Applications\\Instapp.exe\\shell\\open\\command";

// The default (unnamed) value of a key.
inline constexpr char kDefaultValue[] = "";

// The handheld file types, always processed in this order.
struct PalmFileType {
    const char* extension;
    const char* progId;
    const char* friendlyName;
};
inline constexpr PalmFileType PalmFileTypes[] = {
    {".pdb", "pdbFile", "Palm Database"},
    {".pqa", "pqaFile", "Palm Query Application"},
    {".prc", "prcFile", "Palm Application"},
};

}  // namespace layout
