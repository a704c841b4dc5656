// The program's two settings under HKEY_CURRENT_USER\Software\Pelorin, read
// and written the way the registry layout prescribes (RegistryValue.h).
#pragma once

#include <windows.h>

#include <string>

namespace settings {

// "DontAsk": nonzero once "Do not ask again" was ticked; missing reads as 0.
DWORD ReadDontAsk();
void WriteDontAsk(DWORD value);

// "LastUser": the user chosen at the last install, or "All"; missing reads as
// the empty text.
std::string ReadLastUser();
void WriteLastUser(const char* name);

}  // namespace settings
