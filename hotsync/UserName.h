// The users' names as the install library gives them, and the one buffer
// through which a name is handed on to the libraries and to the settings.
#pragma once

// The user name last fetched from the install library, or "All"; empty at start.
extern char g_userName[256];

// Fetches the name of the user at `userIndex` into `buffer`, offering
// `capacity` bytes. The buffer always ends with a NUL afterwards, even when the
// library filled all of it. Returns the library's result.
int FetchUserName(int userIndex, char* buffer, int bufferSize, int capacity);
