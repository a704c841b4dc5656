// Binding a system library's function on first use. Most runs of the program
// show no window, tell the shell nothing and use no COM, and loading the
// controls, shell and COM libraries is a good part of a start under those
// conditions.
#pragma once

#include <windows.h>

// The named function of a system library, which is loaded when first asked for
// and then stays loaded for the rest of the run; nullptr when either is missing.
template <class Function>
Function LazyFunction(const char* library, const char* name) {
    const HMODULE module = ::LoadLibraryA(library);
    if (module == nullptr) return nullptr;
    // Through the generic function type, which converts to any other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}
