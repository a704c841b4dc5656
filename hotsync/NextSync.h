// Readying a user's next HotSync, and the name buffer shared with the install dialog.
#pragma once

// The user name last fetched from the install library, or "All"; empty at start.
extern char g_userName[256];

// Sets action code 3 on every conduit of the user at `userIndex` and raises
// the backup program's flag to skip its next HotSync.
void PrepareNextSync(int userIndex);

// Fetches the name of the user at `userIndex` into `buffer`, offering
// `capacity` bytes. The buffer always ends with a NUL afterwards, even when the
// library filled all of it. Returns the library's result.
int FetchUserName(int userIndex, char* buffer, int bufferSize, int capacity);
