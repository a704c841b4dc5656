/*
 * Hands each path to the install library as a begin and finish pair under the fetched name.
 */
#include "hotsync/InstallQueue.h"

#include "hotsync/HotSyncLibraries.h"
#include "hotsync/NextSync.h"
#include "hotsync/UserName.h"

void QueueFilesForUser(int userIndex, const std::vector<const char*>& filePaths) {
    if (FetchUserName(userIndex, g_userName, sizeof(g_userName), sizeof(g_userName)) != 0) {
        for (const char* filePath : filePaths) {
            HsQueueFileBegin(g_userName, filePath);
            HsQueueFileFinish(g_userName, filePath);
        }
    }
    // Fetches the name into g_userName once more.
    PrepareNextSync(userIndex);
}
