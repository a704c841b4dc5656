// Where the program's own library loads look. Explorer starts an opener in the
// document's folder (a downloads folder, an unpacked archive, a network share),
// and a load by bare name may search the current folder: a library planted
// there would run as the user.
#pragma once

#include <windows.h>

namespace syslib {

// A function of a loaded library, through the generic function type, which
// converts to any other; nullptr when either is missing.
template <class Function>
Function FunctionOf(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// Takes the current folder out of the library search of this process and of
// the programs it starts. SetDllDirectoryW came with XP SP1, after the headers
// of XP this code is built with, so it is looked up; a system without it keeps
// its search. (Wine 8 accepts the call and still searches the current folder.)
inline void LeaveCurrentFolderOutOfLibrarySearch() {
    const auto setFolder =
        FunctionOf<BOOL(WINAPI*)(LPCWSTR)>(::GetModuleHandleA("kernel32.dll"), "SetDllDirectoryW");
    if (setFolder != nullptr) setFolder(L"");
}

// A system library by name, from the system folder where the loader can be told
// so: LOAD_LIBRARY_SEARCH_SYSTEM32, which LoadLibraryEx takes where
// AddDllDirectory exists (Windows 8 and later; Vista and 7 with KB2533623). A
// manifest's redirection still comes before that search, so the controls library
// stays the themed one of the activation context. Elsewhere (XP, and Vista and 7
// without the update), which refuse the flag, the plain search, without the
// current folder where SetDllDirectoryW took it out.
inline HMODULE LoadSystemLibrary(const char* name) {
    if (FunctionOf<void (*)()>(::GetModuleHandleA("kernel32.dll"), "AddDllDirectory") != nullptr)
        return ::LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return ::LoadLibraryA(name);
}

}  // namespace syslib
