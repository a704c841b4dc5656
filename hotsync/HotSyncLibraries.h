// The nine operations of the three sync libraries that the program calls.
// Each is exported by ordinal only; the import libraries are made from the
// .def files beside this header, so the names below are ours, not the
// libraries'. Every argument and result is 32 bits wide; texts are
// NUL-terminated 8-bit ANSI.
#pragma once

#include <windows.h>

extern "C" {

// INSTAIDE.dll: the users and the install queue.
int WINAPI HsUserCount(void);                                      // 101
int WINAPI HsUserName(int index, char* name, int* capacity);       // 102: nonzero when it wrote the name
int WINAPI HsQueueFileBegin(const char* user, const char* path);   // 106
int WINAPI HsQueueFileFinish(const char* user, const char* path);  // 103

// UserData.dll: per-user settings.
int WINAPI HsUserIdByName(const char* user, DWORD* userId);                    // 145: always stores
int WINAPI HsSetConduitAction(DWORD userId, DWORD conduitId, int actionCode);  // 114

// CONDMGR.dll: the conduits.
int WINAPI HsConduitCount(void);                                     // 4
int WINAPI HsConduitIdText(int index, char* text, int* capacity);    // 10: capacity 8, always writes
int WINAPI HsConduitIdFromText(const char* text, DWORD* conduitId);  // 101: always stores
}
