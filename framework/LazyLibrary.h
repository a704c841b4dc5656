// Binding a system library's function on first use. Most runs of the program
// show no window, tell the shell nothing and use no COM, and loading the
// controls, shell and COM libraries is a good part of a start under those
// conditions.
#pragma once

#include "framework/LibrarySearch.h"

namespace syslib {

// The named function of a system library, which is loaded (from the system
// folder, framework/LibrarySearch.h) when first asked for and then stays loaded
// for the rest of the run; nullptr when either is missing.
template <class Function>
Function LazyFunction(const char* library, const char* name) {
    return FunctionOf<Function>(LoadSystemLibrary(library), name);
}

}  // namespace syslib
