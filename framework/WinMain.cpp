// The process entry: hands the run to the one application object.
#include "framework/AnsiText.h"
#include "framework/LibrarySearch.h"
#include "framework/WinApp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Before anything loads a library by name.
    LeaveCurrentFolderOutOfLibrarySearch();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return -1;
    // The line as Windows keeps it: the ANSI one holds "?" for a character the code page lacks.
    return app->RunApplication(instance, ansitext::FromWide(GetCommandLineW()).c_str());
}
