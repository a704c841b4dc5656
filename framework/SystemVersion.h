// The version of Windows the program runs on.
#pragma once

#include <windows.h>

namespace sysversion {

// The version as the system reports it whatever the manifest says: RtlGetVersion, in every
// ntdll since Windows 2000, is not shimmed the way GetVersionEx is from Windows 8.1 on for
// programs whose manifest does not name the running version. False where it cannot be read.
bool Running(OSVERSIONINFOW* info);
// Whether it is Vista or later; false where the version cannot be read.
bool IsVistaOrLater();

}  // namespace sysversion
