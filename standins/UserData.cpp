// Stand-in UserData.dll: a user's ID and the action each conduit takes at the
// user's next sync.
#include "hotsync/HotSyncLibraries.h"
#include "standins/Store.h"

namespace {

const char kLibrary[] = "UserData";
// A user's ID is this plus the user's index in [Users], so it stays put while the store does.
const DWORD kFirstUserId = 1000;

bool IsUserId(const standin::Store& store, DWORD userId) {
    return userId >= kFirstUserId && store.Item("Users", static_cast<int>(userId - kFirstUserId)).has_value();
}

bool IsConduitNumber(const standin::Store& store, DWORD conduitId) {
    for (int i = 0; i < store.Count("Conduits"); ++i) {
        std::optional<std::string> text = store.Item("Conduits", i);
        if (text && standin::ConduitNumber(text->c_str()) == conduitId) return true;
    }
    return false;
}

}  // namespace

int WINAPI HsUserIdByName(const char* user, DWORD* userId) {
    standin::Call call(kLibrary, 145);
    call.args.Text("user", user);
    if (userId == nullptr) return call.End(0);
    int index = call.store.UserIndex(user);
    *userId = index < 0 ? 0 : kFirstUserId + static_cast<DWORD>(index);
    call.out.Number("userId", *userId);
    return call.End(index >= 0);
}

// Records the code for a known user and a listed conduit only, so that a wrong ID shows as a failure.
int WINAPI HsSetConduitAction(DWORD userId, DWORD conduitId, int actionCode) {
    standin::Call call(kLibrary, 114);
    call.args.Number("userId", userId).Number("conduitId", conduitId).Number("action", actionCode);
    if (call.store.Fails("ConduitAction") || !IsUserId(call.store, userId) ||
        !IsConduitNumber(call.store, conduitId))
        return call.End(0);
    std::string key = std::to_string(userId) + "." + std::to_string(conduitId);
    return call.End(call.store.Set("Actions", key, std::to_string(actionCode)));
}
