/*
 * Resolves the user's index to a name and the name to an ID, then walks the conduits, turning each
 * one's text into the number the action call takes. The registry flag is written last, even when
 * there are no conduits.
 */
#include "hotsync/NextSync.h"

#include "hotsync/HotSyncLibraries.h"
#include "hotsync/UserName.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"

namespace {
constexpr int kConduitTextCapacity = 8;
constexpr int kNextSyncActionCode = 3;
}  // namespace

void PrepareNextSync(int userIndex) {
    FetchUserName(userIndex, g_userName, sizeof(g_userName), sizeof(g_userName));
    DWORD userId = 0;
    HsUserIdByName(g_userName, &userId);

    const int conduitCount = HsConduitCount();
    for (int conduit = 0; conduit < conduitCount; ++conduit) {
        // One byte past what is offered keeps the text ended whatever the library writes.
        char idText[kConduitTextCapacity + 1] = {};
        // Set anew on each pass, because the library gets its address.
        int capacity = kConduitTextCapacity;
        HsConduitIdText(conduit, idText, &capacity);
        DWORD conduitId = 0;
        HsConduitIdFromText(idText, &conduitId);
        HsSetConduitAction(userId, conduitId, kNextSyncActionCode);
    }

    reg::WriteNumber(HKEY_CURRENT_USER, layout::kBackupKey, layout::kSkipNextSyncValue, 1);
}
