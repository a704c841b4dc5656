/*
 * Finds a message's handler by searching the maps from the most derived class to the root, whose
 * empty map ends the walk; the first match wins.
 */
#include "framework/MessageMap.h"

const MessageMap* CCmdTarget::GetMessageMap() const {
    static const MessageMap map{nullptr, nullptr, 0};
    return &map;
}

bool CCmdTarget::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Entries made by OnMessage carry id 0, so other messages must look for 0.
    const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
    // Only clicks and commands; other notifications (a list's selection change,
    // a focus change) are not commands.
    if (message == WM_COMMAND && HIWORD(wParam) != 0) return false;
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MessageEntry& entry = map->entries[i];
            if (entry.message == message && entry.commandId == id) {
                *result = entry.thunk(this, wParam, lParam);
                return true;
            }
        }
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(UINT id) {
    LRESULT ignored = 0;
    // Notification code 0 passes Dispatch's filter for commands.
    return Dispatch(WM_COMMAND, MAKEWPARAM(id, 0), 0, &ignored);
}
