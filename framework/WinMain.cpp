// The process entry: hands the run to the one application object.
#include "framework/AnsiText.h"
#include "framework/LibrarySearch.h"
#include "framework/WinApp.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Before anything loads a library by name.
    LeaveCurrentFolderOutOfLibrarySearch();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return -1;
    // The line as Windows keeps it: the ANSI one holds "?" for a character the code page lacks.
    return app->RunApplication(instance, ansitext::FromWide(GetCommandLineW()).c_str());
}

// The program throws nothing of its own and has no console to report to. The
// runtime's default handler for an uncaught exception would print the
// exception's demangled type name first, which links the whole demangler and
// adds about a third to the size of the program; ending at once does the same
// for a GUI program.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
}  // namespace __gnu_cxx
