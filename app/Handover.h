// One install dialog for files started together: Explorer starts one process per
// selected file. The first start in the user's session owns a named mutex and a
// message-only receiver window; every later start hands its files to that
// receiver (WM_COPYDATA) and ends, until the first stops taking them.
#pragma once

#include "framework/KernelHandle.h"
#include "ui/FileSelection.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class Handover {
public:
    Handover() = default;
    ~Handover();
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    // What a start is to the others once it has looked.
    enum class Role {
        First,       // it owns the mutex, and its receiver adds what later starts hand over
        Alone,       // it shows its own dialog and takes nothing from others
        HandedOver,  // its files went to the first start's dialog: it ends
    };
    // Becomes the first start, its receiver adding what later starts hand over to `selection`, or
    // hands `files` (full paths) to the first. Where neither can be done (the mutex cannot be
    // opened, the receiver cannot be made, the first's window belongs to another user or to another
    // integrity level, or its owner cannot be read, or a first neither takes files nor lets the
    // mutex go for about 10 s), it acts alone, holding no mutex that would keep later starts
    // waiting.
    Role BecomeFirst(const std::vector<std::string>& files, FileSelection& selection);
    // Lets a later start become a new first: the receiver goes, then the mutex.
    void End();

private:
    static LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateReceiver(const std::string& name, FileSelection& selection);

    KernelHandle m_mutex;
    bool m_owned = false;
    HWND m_receiver = nullptr;
};

namespace handover {

// Who a process runs as: its token's user SID (empty where it cannot be read) and, from
// Vista on, its integrity level (the mandatory label's last part: low, medium, high, ...).
struct Owner {
    std::vector<BYTE> user;
    DWORD level;
};
// The level of a token before Vista, which has none, and of one whose level cannot be read.
inline constexpr DWORD kNoLevel = 0xFFFFFFFF;
inline constexpr DWORD kUnreadLevel = 0xFFFFFFFE;
Owner OwnerOfProcess(DWORD processId);
// Whether two users' SIDs name the same user; a SID that could not be read names none.
bool IsSameUser(const std::vector<BYTE>& one, const std::vector<BYTE>& other);
// Whether two levels are the same: XP's none and none are; a level that could not be read is none's.
bool IsSameLevel(DWORD one, DWORD other);
// A SID's text from its bytes, as ConvertSidToStringSid writes it (S-1-5-21-...-1001), where its
// identifier authority is below 2^31, as every authority Windows gives a user is; nothing for
// another and for bytes that are no SID's layout. (That call writes an authority of 2^32 or more
// in hexadecimal, and Wine's one from 2^31 on as a negative number.)
std::optional<std::string> SidText(const std::vector<BYTE>& sid);

}  // namespace handover
