// The yardstick for scripts/bench.sh: a GUI program that starts the way
// Pelorin.exe does (the three sync libraries imported by ordinal, the runtimes
// linked in) and then does as little as it can. "Baseline.exe /dialog" shows an
// empty dialog the size of Pelorin's install dialog until it is cancelled;
// "Baseline.exe /notify" tells the shell that file associations changed, as
// Pelorin does after changing them; without a switch it ends at once.
#include "framework/LazyLibrary.h"
#include "hotsync/HotSyncLibraries.h"

#include <shlobj.h>

#include <cstring>

namespace {

// Read once at start, so UserData.dll stays among the imports without a call.
int(WINAPI* volatile g_keepUserData)(const char*, DWORD*) = &HsUserIdByName;

INT_PTR CALLBACK BaselineDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR tail, int) {
    // A cheap call into two of the libraries; the third is kept by the read below.
    HsUserCount();
    HsConduitCount();
    if (g_keepUserData == nullptr) return 1;

    if (std::strcmp(tail, "/dialog") == 0)
        DialogBoxParamA(instance, "BASELINE", nullptr, BaselineDialogProc, 0);
    if (std::strcmp(tail, "/notify") == 0) {
        const auto notify = syslib::LazyFunction<void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID)>(
            "shell32.dll", "SHChangeNotify");
        if (notify != nullptr) notify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
    return 0;
}
