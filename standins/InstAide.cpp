// Stand-in INSTAIDE.dll: the sync users and the install queue.
#include "hotsync/HotSyncLibraries.h"
#include "standins/Store.h"

namespace {

const char kLibrary[] = "INSTAIDE";

bool IsFile(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Quoted so that the text reads back exactly, blanks at either end included.
std::string Quoted(const char* text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

int WINAPI HsUserCount(void) {
    standin::Call call(kLibrary, 101);
    return call.End(call.store.Count("Users"));
}

int WINAPI HsUserName(int index, char* name, int* capacity) {
    standin::Call call(kLibrary, 102);
    call.args.Number("index", index).Pointee("capacity", capacity);
    std::optional<std::string> user = call.store.Item("Users", index);
    if (!user || call.store.FailsAt("UserName", index)) return call.End(0);
    bool unterminated = call.store.FailsAt("UserNameUnterminated", index);
    return call.End(standin::WriteText(*user, name, capacity, unterminated, call.out, "name"));
}

// Remembers the file as the one pending item; a later 106 replaces it.
int WINAPI HsQueueFileBegin(const char* user, const char* path) {
    standin::Call call(kLibrary, 106);
    call.args.Text("user", user).Text("path", path);
    if (user == nullptr || path == nullptr || call.store.Fails("QueueFile")) return call.End(0);
    if (call.store.UserIndex(user) < 0 || !IsFile(path)) return call.End(0);
    return call.End(call.store.Set("Pending", "User", Quoted(user)) &&
                    call.store.Set("Pending", "Path", Quoted(path)));
}

// Copies the pending file, which must be this user's and this path, into the
// user's install folder; the pending item is gone afterwards either way.
int WINAPI HsQueueFileFinish(const char* user, const char* path) {
    standin::Call call(kLibrary, 103);
    call.args.Text("user", user).Text("path", path);
    std::optional<std::string> pendingUser = call.store.File().Get("Pending", "User");
    std::optional<std::string> pendingPath = call.store.File().Get("Pending", "Path");
    call.store.Erase("Pending", "User");
    call.store.Erase("Pending", "Path");
    if (user == nullptr || path == nullptr || call.store.Fails("QueueFile")) return call.End(0);
    if (pendingUser != std::string(user) || pendingPath != std::string(path)) return call.End(0);
    std::string folder = standin::JoinPath(call.store.Folder(), "Users\\" + *pendingUser + "\\Install");
    std::string target = standin::JoinPath(folder, standin::FileNameOf(path));
    if (!standin::MakeFolders(folder) || !CopyFileA(path, target.c_str(), FALSE)) return call.End(0);
    call.out.Text("copy", target);
    return call.End(1);
}
