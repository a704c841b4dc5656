/*
 * Wraps the library's name call; bufferSize must be at least 1 for the closing NUL.
 */
#include "hotsync/UserName.h"

#include "hotsync/HotSyncLibraries.h"

char g_userName[256];

int FetchUserName(int userIndex, char* buffer, int bufferSize, int capacity) {
    int offered = capacity;
    const int result = HsUserName(userIndex, buffer, &offered);
    buffer[bufferSize - 1] = '\0';
    return result;
}
