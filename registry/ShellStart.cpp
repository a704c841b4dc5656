#include "registry/ShellStart.h"

#include "framework/LazyLibrary.h"

#include <objbase.h>
#include <shellapi.h>

namespace shell {

ComApartment::ComApartment() {
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
    const auto initialize = syslib::LazyFunction<Initialize>("ole32.dll", "CoInitializeEx");
    if (initialize == nullptr) return;
    const HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // Already initialised in another apartment: COM can still be used, but that is not ours to end.
    ready_ = SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    mustUninitialize_ = SUCCEEDED(result);
}

ComApartment::~ComApartment() {
    if (!mustUninitialize_) return;
    using Uninitialize = void(WINAPI*)();
    const auto uninitialize = syslib::LazyFunction<Uninitialize>("ole32.dll", "CoUninitialize");
    if (uninitialize != nullptr) uninitialize();
}

bool Open(const char* target) {
    using Execute = BOOL(WINAPI*)(SHELLEXECUTEINFOA*);
    const auto execute = syslib::LazyFunction<Execute>("shell32.dll", "ShellExecuteExA");
    if (execute == nullptr) return false;
    // The shell may hand the start to extensions that want COM.
    const ComApartment apartment;
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof(info);
    // No error boxes: failures are silent. And no start left running in the background, since
    // the caller may end the process at once.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = "open";
    info.lpFile = target;
    info.nShow = SW_SHOWNORMAL;
    return execute(&info) != FALSE;
}

}  // namespace shell
