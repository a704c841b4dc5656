#include "framework/SystemVersion.h"

namespace sysversion {

bool Running(OSVERSIONINFOW* info) {
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr) return false;
    const auto get =
        reinterpret_cast<GetVersion>(reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (get == nullptr) return false;
    *info = OSVERSIONINFOW{};
    info->dwOSVersionInfoSize = sizeof(*info);
    return get(info) == 0;
}

bool IsVistaOrLater() {
    OSVERSIONINFOW info;
    return Running(&info) && info.dwMajorVersion >= 6;
}

}  // namespace sysversion
