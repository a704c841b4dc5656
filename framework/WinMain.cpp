// The process entry, in place of the C runtime's start-up code, which would prepare what the
// program never uses: the argument and environment arrays (the program reads its line from
// Windows), thread-local data, the fix-ups of data imported without a declaration, and the
// console streams for its error texts. What the program needs of it is done here: the static
// objects constructed (the application object among them) and, at the end, the runtime's exit,
// which runs the functions given to atexit (the static objects' destructors among them) and ends
// the process with the run's status.
#include "framework/AnsiText.h"
#include "framework/LibrarySearch.h"
#include "framework/WinApp.h"

#include <cstdlib>

// The linker's lists of the static objects' constructors and destructors (the .ctors and .dtors
// sections): after a first entry that is no function, the functions in the order they were linked,
// then a null entry. Run here rather than by the compiler's runtime library (__main), whose
// runner brings unwind tables the program has no other use for, a section of its own.
using StaticFunction = void (*)();
extern "C" StaticFunction __CTOR_LIST__[];
extern "C" StaticFunction __DTOR_LIST__[];
// The runtime's own record of the kind of program it serves: a GUI program gets its "Runtime
// Error!" box, as the runtime's start-up code would tell it.
extern "C" void __cdecl __set_app_type(int type);
constexpr int kGuiProgram = 2;  // _GUI_APP
// The runtime library's own list of functions its exit calls, in the order opposite to their
// registration.
extern "C" _onexit_t __cdecl _onexit(_onexit_t function);

// The C runtime's start-up code brings atexit, over _onexit: the runtime library exports it only as
// data, which would need the start-up code's fix-ups of imported data (CMakeLists.txt turns those
// off, so that nothing here can rely on them). The static constructors' runner and the first use
// of a function's static object give their destructors to it.
extern "C" int __cdecl atexit(void (*function)()) {
    return _onexit(reinterpret_cast<_onexit_t>(function)) != nullptr ? 0 : -1;
}

namespace {

// First to last, as the constructors ran last to first.
void RunStaticDestructors() {
    for (StaticFunction* destructor = __DTOR_LIST__ + 1; *destructor != nullptr; ++destructor)
        (*destructor)();
}

void RunStaticConstructors() {
    std::size_t count = 0;
    while (__CTOR_LIST__[count + 1] != nullptr) ++count;
    for (std::size_t i = count; i >= 1; --i) __CTOR_LIST__[i]();
    atexit(RunStaticDestructors);
}

int RunTheApplication() {
    // Before anything loads a library by name.
    syslib::LeaveCurrentFolderOutOfLibrarySearch();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return -1;
    // The line as Windows keeps it: the ANSI one holds "?" for a character the code page lacks.
    return app->RunApplication(GetModuleHandleW(nullptr), ansitext::FromWide(GetCommandLineW()).c_str());
}

}  // namespace

extern "C" [[noreturn]] void WinMainCRTStartup() {
    __set_app_type(kGuiProgram);
    RunStaticConstructors();
    std::exit(RunTheApplication());
}
