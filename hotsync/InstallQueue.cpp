#include "hotsync/InstallQueue.h"

#include "hotsync/HotSyncLibraries.h"
#include "hotsync/NextSync.h"
#include "hotsync/UserName.h"

void QueueFileForUser(int userIndex, const char* filePath) {
    if (FetchUserName(userIndex, g_userName, sizeof(g_userName), sizeof(g_userName)) != 0) {
        HsQueueFileBegin(g_userName, filePath);
        HsQueueFileFinish(g_userName, filePath);
    }
    PrepareNextSync(userIndex);
}
