// Stand-in CONDMGR.dll: the conduits installed on the PC.
#include "hotsync/HotSyncLibraries.h"
#include "standins/Store.h"

namespace {
const char kLibrary[] = "CONDMGR";
}

// Always writes when there is room: the identifier cut to fit, or the empty
// text (and 0) for an index with no conduit.
int WINAPI HsConduitIdText(int index, char* text, int* capacity) {
    standin::Call call(kLibrary, 10);
    call.args.Number("index", index).Pointee("capacity", capacity);
    std::optional<std::string> id = call.store.Item("Conduits", index);
    if (id && call.store.Fails("ConduitIdUnterminated"))
        return call.End(standin::WriteText(*id, text, capacity, true, call.out, "text"));
    if (capacity == nullptr || *capacity <= 0) return call.End(0);
    std::string fitting = id.value_or("").substr(0, static_cast<std::size_t>(*capacity - 1));
    return call.End(standin::WriteText(fitting, text, capacity, false, call.out, "text") && id);
}

int WINAPI HsConduitIdFromText(const char* text, DWORD* conduitId) {
    standin::Call call(kLibrary, 101);
    call.args.Text("text", text);
    if (conduitId == nullptr) return call.End(0);
    *conduitId = standin::ConduitNumber(text);
    call.out.Number("conduitId", *conduitId);
    return call.End(text != nullptr && *text != '\0');
}

int WINAPI HsConduitCount(void) {
    standin::Call call(kLibrary, 4);
    return call.End(call.store.Count("Conduits"));
}
