/*
 * Starts programs as separate processes and works their windows from outside with window messages
 * and simulated keys. A start yields a Process that owns the handle, and its id leads
 * WaitForWindow to the dialog that the control helpers then take. Messages that only read or set a
 * control are sent and have taken effect on return, while clicks and key presses are posted or
 * injected, so a caller must wait for their outcome. Waiting for windows is done by polling
 * against a timeout.
 */
#include "tests/support/Driver.h"

namespace driver {

Process::~Process() {
    Close();
}

// The wait of zero only asks whether the process still runs; one that does is ended with exit code
// 99. Clearing the handle makes a second Close do nothing, so the destructor may follow an
// assignment.
void Process::Close() {
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 99);
    CloseHandle(process_);
    process_ = nullptr;
}

// Closes the process held so far, which ends it if it still runs. The source must lose its handle,
// or its destructor would end the process just taken over.
Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        Close();
        process_ = other.process_;
        id_ = other.id_;
        other.process_ = nullptr;
    }
    return *this;
}

// Gives the exit code, or -1 when no process was started or the time ran out. The handle stays
// open, so the id remains reserved until Close.
long Process::Wait(DWORD timeoutMs) {
    if (process_ == nullptr) return -1;
    if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_, 99);
        // TerminateProcess returns before the process is gone; this gives it up to five seconds to
        // end.
        WaitForSingleObject(process_, 5000);
        return -1;
    }
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    return static_cast<long>(status);
}

// The first conversion measures, the second fills. The length is passed explicitly, so no
// terminator is counted; empty text measures 0 and stays empty.
std::wstring Widen(const std::string& ansi) {
    const int length = static_cast<int>(ansi.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// Lossy: a character outside the ANSI code page comes out as a substitute, so such a path does not
// survive a round trip through Widen.
std::string Narrow(const std::wstring& wide) {
    const int length = static_cast<int>(wide.size());
    std::string ansi(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), length, ansi.data(), static_cast<int>(ansi.size()), nullptr,
                        nullptr);
    return ansi;
}

Process Start(const std::wstring& commandLine, const std::wstring& folder) {
    // The child can use the NUL handle as its standard input and output only if the handle is
    // inheritable and CreateProcessW is told to inherit.
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE nul = CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into its command line, so it gets a copy of its own.
    std::wstring line = commandLine;
    const BOOL ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   folder.empty() ? nullptr : folder.c_str(), &startup, &info);
    CloseHandle(nul);
    // A failed start gives an empty Process, whose Wait returns -1 at once.
    return ok ? Process(info) : Process();
}

Process Start(const std::string& commandLine) {
    return Start(Widen(commandLine));
}

long Run(const std::string& commandLine, DWORD timeoutMs) {
    return Start(commandLine).Wait(timeoutMs);
}

std::string BinFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

std::string PelorinExe() {
    return BinFolder() + "\\Pelorin.exe";
}

namespace {

struct WindowSearch {
    // 0 accepts a window of any process.
    DWORD processId;
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    if ((search->processId == 0 || owner == search->processId) && IsWindowVisible(window) &&
        lstrcmpW(caption, search->caption) == 0) {
        search->found = window;
        // Stops the enumeration at the first match. EnumWindows then returns FALSE as it would on
        // failure, so the caller looks at `found` instead.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND WaitForWindow(DWORD processId, const char* caption, DWORD timeoutMs) {
    return WaitForWindow(processId, Widen(caption), timeoutMs);
}

HWND WaitForWindow(DWORD processId, const std::wstring& caption, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    // Looks at least once, even with a timeout of 0. The unsigned difference stays right when the
    // tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    do {
        WindowSearch search{processId, caption.c_str(), nullptr};
        EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) return search.found;
        Sleep(50);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

namespace {

struct CaptionSearch {
    const char* caption;
    std::vector<HWND> found;
};

BOOL CALLBACK AddCaptioned(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<CaptionSearch*>(param);
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    if (IsWindowVisible(window) && lstrcmpA(text, search->caption) == 0) search->found.push_back(window);
    // Goes on after a match, so that several windows with one caption are all counted.
    return TRUE;
}

}  // namespace

std::vector<HWND> WindowsCaptioned(const char* caption) {
    CaptionSearch search{caption, {}};
    EnumWindows(&AddCaptioned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {

// A list's or a combo box's items, by the wide messages: across processes the ANSI ones give
// only the first character under Wine.
std::vector<std::wstring> Items(HWND control, UINT countMessage, UINT lengthMessage, UINT textMessage) {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(control, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(control, lengthMessage, static_cast<WPARAM>(i), 0);
        // Room for the terminator the control writes: "Ada" has length 3, takes 4 characters and
        // is cut back to 3. A failed length query counts as 0.
        std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(control, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(length > 0 ? length : 0));
        items.push_back(text);
    }
    return items;
}

}  // namespace

std::vector<std::wstring> ListItems(HWND dialog, int id) {
    return Items(GetDlgItem(dialog, id), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::wstring> ComboItems(HWND dialog, int id) {
    return Items(GetDlgItem(dialog, id), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int ComboSelection(HWND dialog, int id) {
    return static_cast<int>(SendMessageW(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

// CB_SETCURSEL sends the dialog no CBN_SELCHANGE, so code waiting for that notification does not
// run.
void SelectComboItem(HWND dialog, int id, int index) {
    SendMessageW(GetDlgItem(dialog, id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Asks for the dialog thread's focus, since GetFocus sees only the caller's own. Gives 0 when
// nothing in the dialog has it.
int FocusedControlId(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) || info.hwndFocus == nullptr)
        return 0;
    // A drop-down list's focus may sit on a child of the combo box.
    HWND focus = info.hwndFocus;
    while (focus != nullptr && GetParent(focus) != dialog) focus = GetParent(focus);
    return focus != nullptr ? GetDlgCtrlID(focus) : 0;
}

namespace {

// The window with the keyboard focus in the dialog's thread, else the dialog.
HWND FocusOrDialog(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) && info.hwndFocus != nullptr)
        return info.hwndFocus;
    return dialog;
}

}  // namespace

void PressKey(HWND dialog, UINT virtualKey) {
    const HWND target = FocusOrDialog(dialog);
    const UINT scan = MapVirtualKeyA(virtualKey, 0);
    // The key data: one repeat and the scan code; a release also sets the previous-state and transition bits.
    const LPARAM down = static_cast<LPARAM>(1 | (scan << 16));
    // Posted, so that the keys pass through the dialog's message loop, where keyboard navigation
    // is handled; a sent message would bypass it. For Tab, scan code 0x0F, the data is 0x000F0001
    // down and 0xC00F0001 up.
    PostMessageA(target, WM_KEYDOWN, virtualKey, down);
    PostMessageA(target, WM_KEYUP, virtualKey, static_cast<LPARAM>(static_cast<UINT>(down) | (3u << 30)));
}

void PressAccessKey(HWND dialog, wchar_t letter) {
    // One repeat, and bit 29: Alt is down.
    PostMessageW(FocusOrDialog(dialog), WM_SYSCHAR, letter, static_cast<LPARAM>(1u | (1u << 29)));
}

// SendInput reaches whichever window is in front, not a given one, hence the wait of up to about
// two seconds for the foreground.
void TypeKey(HWND window, UINT virtualKey) {
    SetForegroundWindow(window);
    for (int attempt = 0; attempt < 100 && GetForegroundWindow() != window; ++attempt) Sleep(20);
    INPUT keys[2]{};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = static_cast<WORD>(virtualKey);
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

// Posted, because a sent click would return only after its handler, which may be showing a modal
// box.
void Click(HWND dialog, int id) {
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// Sets the mark alone: BM_SETCHECK sends the dialog no BN_CLICKED.
void SetCheck(HWND dialog, int id, bool checked) {
    SendMessageA(GetDlgItem(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Waits for the window to be destroyed; one that is merely hidden still counts as open.
bool WaitUntilClosed(HWND window, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (IsWindow(window)) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(50);
    }
    return true;
}

}  // namespace driver
