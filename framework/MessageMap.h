// Message maps: each class that answers messages lists them in a static table
// of entries, and a table names the one of its base class, so a message is
// looked up from the most derived class down. Entries are built from member
// functions at compile time; the thunk restores the class, so no handler is
// ever called through a pointer of the wrong type.
#pragma once

#include <windows.h>

#include <cstddef>

class CCmdTarget;

struct MessageEntry {
    UINT message;
    UINT commandId;  // for WM_COMMAND: the control or command; otherwise 0
    LRESULT (*thunk)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    const MessageMap* base;
    const MessageEntry* entries;
    std::size_t count;
};

namespace msgmap {

template <class>
struct Handler;

template <class T>
struct Handler<void (T::*)()> {
    using Class = T;
    static LRESULT Call(T* target, void (T::*f)(), WPARAM, LPARAM) {
        (target->*f)();
        return 0;
    }
};

template <class T>
struct Handler<HCURSOR (T::*)()> {
    using Class = T;
    static LRESULT Call(T* target, HCURSOR (T::*f)(), WPARAM, LPARAM) {
        return reinterpret_cast<LRESULT>((target->*f)());
    }
};

template <class T>
struct Handler<void (T::*)(UINT, LPARAM)> {
    using Class = T;
    static LRESULT Call(T* target, void (T::*f)(UINT, LPARAM), WPARAM wParam, LPARAM lParam) {
        (target->*f)(static_cast<UINT>(wParam), lParam);
        return 0;
    }
};

template <class T>
struct Handler<LRESULT (T::*)(UINT, LPARAM)> {
    using Class = T;
    static LRESULT Call(T* target, LRESULT (T::*f)(UINT, LPARAM), WPARAM wParam, LPARAM lParam) {
        return (target->*f)(static_cast<UINT>(wParam), lParam);
    }
};

template <auto F>
LRESULT Thunk(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    using H = Handler<decltype(F)>;
    return H::Call(static_cast<typename H::Class*>(target), F, wParam, lParam);
}

}  // namespace msgmap

// A button click or a command: WM_COMMAND with the notification code 0.
template <auto F>
constexpr MessageEntry OnCommand(UINT id) {
    return {WM_COMMAND, id, &msgmap::Thunk<F>};
}

// Any other message, e.g. WM_PAINT (void()), WM_QUERYDRAGICON (HCURSOR()),
// WM_SYSCOMMAND (void(UINT, LPARAM)), WM_VKEYTOITEM (LRESULT(UINT, LPARAM)).
template <auto F>
constexpr MessageEntry OnMessage(UINT message) {
    return {message, 0, &msgmap::Thunk<F>};
}

// The base of every class with a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const MessageMap* GetMessageMap() const;

    // Runs the handler that this object's map has for the message, if any.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs the handler for a command (a click, a key's command, ID_HELP), if any.
    bool OnCmdMsg(UINT id);
};

template <std::size_t N>
constexpr MessageMap MakeMessageMap(const MessageMap* base, const MessageEntry (&entries)[N]) {
    return {base, entries, N};
}
