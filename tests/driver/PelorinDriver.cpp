// A command-line driver for Pelorin's dialogs, for scripts (the demo): finds a
// dialog by its caption and acts on it as a user would.
//
//   PelorinDriver wait   <caption>               prints the window's screen rectangle: left top width height
//   PelorinDriver select <caption> <id> <index>  selects a list entry
//   PelorinDriver click  <caption> <id>          presses a button (or ticks a box)
//   PelorinDriver press  <caption> <id>          presses a button and returns at once, where what the button
//                                                opens runs a message loop of its own (a setup's custom page)
//   PelorinDriver drawn  <caption> <id>          presses a button as soon as the window stands drawn and its
//                                                program waits for the user (the benchmark's timed runs)
//   PelorinDriver items  <caption> <id>          prints a combo box's or a list box's entries, one a line
//   PelorinDriver text   <caption> <id>          prints a control's text, from the first window with that
//                                                caption that has the control (a message box's text is
//                                                65535), as its child or deeper (a setup page's controls)
//
// Exits with 1 when the dialog does not appear within 30 seconds.
#include "tests/support/Driver.h"

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct ControlSearch {
    int id;
    HWND found;
};

BOOL CALLBACK NoteControl(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<ControlSearch*>(param);
    if (GetDlgCtrlID(window) != search->id) return TRUE;
    search->found = window;
    return FALSE;
}

// Control `id` of a window: its child, or a child of its children (a setup's page is a dialog inside the
// setup's window).
HWND FindControl(HWND window, int id) {
    if (const HWND child = GetDlgItem(window, id)) return child;
    // Labels without an id (65535, a message box's text) are on every page: those only as children.
    if (id == 0xFFFF) return nullptr;
    ControlSearch search{id, nullptr};
    EnumChildWindows(window, NoteControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A window of that caption holding control `id`: a message box shares its owner's caption, and stands above
// it.
HWND WaitForWindowWithControl(const std::wstring& caption, int id) {
    const DWORD start = GetTickCount();
    do {
        const HWND window = driver::WaitForWindow(0, caption, 1000);
        if (window != nullptr && FindControl(window, id) != nullptr) return window;
        Sleep(50);
    } while (GetTickCount() - start < 30000);
    return nullptr;
}

// A text as UTF-8, the shell scripts' own encoding, on a line of its own.
void PrintLine(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::printf("%s\n", bytes.c_str());
}

// Looks for the window every millisecond, not every 50 as the other commands do: the benchmark times the
// program from its start to its end, and a late look would count as its time.
HWND WaitForWindowClosely(const std::wstring& caption) {
    const DWORD start = GetTickCount();
    do {
        const HWND window = FindWindowW(nullptr, caption.c_str());
        if (window != nullptr && IsWindowVisible(window)) return window;
        Sleep(1);
    } while (GetTickCount() - start < 30000);
    return nullptr;
}

// Waits until the program of `window` has drawn what it shows and waits for input: its message loop
// then finds nothing left to do, drawing included, since a window's painting comes before idleness.
void WaitUntilDrawn(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) return;
    WaitForInputIdle(process, 10000);
    CloseHandle(process);
}

}  // namespace

int main(int argc, char** argv) {
    // The caption from the wide command line: a Japanese one has no letters in the ANSI code page.
    int wideCount = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
    const std::wstring caption = wide != nullptr && wideCount > 2 ? wide[2] : L"";
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: PelorinDriver wait|select|click|press|items|text <caption> [id [index]]\n");
        return 2;
    }
    const char* command = argv[1];
    const int id = argc > 3 ? std::atoi(argv[3]) : 0;
    const bool readsText = std::strcmp(command, "text") == 0 && argc > 3;
    const bool whenDrawn = std::strcmp(command, "drawn") == 0 && argc > 3;
    const HWND dialog = readsText   ? WaitForWindowWithControl(caption, id)
                        : whenDrawn ? WaitForWindowClosely(caption)
                                    : driver::WaitForWindow(0, caption, 30000);
    if (dialog == nullptr) {
        std::fprintf(stderr, "no window \"%s\"\n", argv[2]);
        return 1;
    }
    if (std::strcmp(command, "wait") == 0) {
        RECT rect{};
        GetWindowRect(dialog, &rect);
        std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    } else if (std::strcmp(command, "select") == 0 && argc > 4) {
        driver::SelectComboItem(dialog, id, std::atoi(argv[4]));
    } else if (std::strcmp(command, "click") == 0 && argc > 3) {
        SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    } else if (whenDrawn) {
        WaitUntilDrawn(dialog);
        SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    } else if (std::strcmp(command, "press") == 0 && argc > 3) {
        // Posted: the window's own loop runs the press, not a sent message's handler, within
        // which Wine delivers no further sent message to that window.
        PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    } else if (readsText) {
        // The wide message: it crosses processes whole.
        const HWND control = FindControl(dialog, id);
        std::wstring text(static_cast<size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        PrintLine(text.c_str());
    } else if (std::strcmp(command, "items") == 0 && argc > 3) {
        char kind[32] = {};
        GetClassNameA(GetDlgItem(dialog, id), kind, sizeof(kind));
        const bool listBox = lstrcmpiA(kind, "ListBox") == 0;
        for (const std::wstring& item :
             listBox ? driver::ListItems(dialog, id) : driver::ComboItems(dialog, id))
            PrintLine(item);
    } else {
        std::fprintf(stderr, "unknown command or missing argument\n");
        return 2;
    }
    return 0;
}
