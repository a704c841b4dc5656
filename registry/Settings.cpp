/*
 * Passes both settings straight to the registry helpers and keeps no copy, so a read returns what
 * the registry holds at that moment. The writers drop the result, so a failed write goes
 * unreported.
 */
#include "registry/Settings.h"

#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"

namespace settings {

DWORD ReadDontAsk() {
    return reg::ReadNumber(HKEY_CURRENT_USER, layout::kSettingsKey, layout::kDontAskValue);
}

void WriteDontAsk(DWORD value) {
    reg::WriteNumber(HKEY_CURRENT_USER, layout::kSettingsKey, layout::kDontAskValue, value);
}

std::string ReadLastUser() {
    return reg::ReadText(HKEY_CURRENT_USER, layout::kSettingsKey, layout::kLastUserValue);
}

void WriteLastUser(const char* name) {
    reg::WriteText(HKEY_CURRENT_USER, layout::kSettingsKey, layout::kLastUserValue, name);
}

}  // namespace settings
