// Drives programs from outside, as a user would: starts them, finds their
// dialogs by caption, reads and sets controls, presses buttons and keys.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// A started program; ends it if it is still running when this goes away.
class Process {
public:
    Process() = default;
    explicit Process(PROCESS_INFORMATION info) : process_(info.hProcess), id_(info.dwProcessId) {
        CloseHandle(info.hThread);
    }
    Process(Process&& other) noexcept : process_(other.process_), id_(other.id_) { other.process_ = nullptr; }
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool started() const { return process_ != nullptr; }
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_; }
    // The exit status, or -1 when it has not ended within the time given (it is then ended).
    long Wait(DWORD timeoutMs);

private:
    void Close();

    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Text in the ANSI code page as 16-bit text, and back.
std::wstring Widen(const std::string& ansi);
std::string Narrow(const std::wstring& wide);

// Starts a command line with its standard streams on NUL, so it never holds a
// caller's pipe open; in `folder` when one is given, else in the caller's.
Process Start(const std::wstring& commandLine, const std::wstring& folder = {});
// The same for a command line in the ANSI code page.
Process Start(const std::string& commandLine);
// Starts it and waits for its exit status (-1 on timeout).
long Run(const std::string& commandLine, DWORD timeoutMs = 60000);

// The folder of the running test program, where Pelorin.exe and the stand-ins are.
std::string BinFolder();
std::string PelorinExe();

// A visible top-level window of that process (0: any) with that caption, or nullptr after the timeout.
HWND WaitForWindow(DWORD processId, const char* caption, DWORD timeoutMs = 20000);
HWND WaitForWindow(DWORD processId, const std::wstring& caption, DWORD timeoutMs = 20000);
// The visible top-level windows of any process with that caption.
std::vector<HWND> WindowsCaptioned(const char* caption);
std::vector<std::wstring> ComboItems(HWND dialog, int id);
std::vector<std::wstring> ListItems(HWND dialog, int id);
int ComboSelection(HWND dialog, int id);
void SelectComboItem(HWND dialog, int id, int index);
// The control id that has the keyboard focus in the dialog's thread, or 0.
int FocusedControlId(HWND dialog);
// A key press and release posted to the focused control (or the dialog).
void PressKey(HWND dialog, UINT virtualKey);
// Alt and a letter, as a dialog takes its controls' access keys: the character posted to the
// focused control (or the dialog) as the system's translation of the keys makes it.
void PressAccessKey(HWND dialog, wchar_t letter);
// A key pressed on the keyboard, through the system's input, with the window brought
// to the front first: for keys the system itself turns into messages, as F1 into WM_HELP,
// which a posted key never becomes.
void TypeKey(HWND window, UINT virtualKey);
// Clicks a button as the mouse would.
void Click(HWND dialog, int id);
void SetCheck(HWND dialog, int id, bool checked);
// Waits until the window is gone; false on timeout.
bool WaitUntilClosed(HWND window, DWORD timeoutMs = 20000);

}  // namespace driver
