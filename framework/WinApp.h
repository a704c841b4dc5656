// The application object: one per process, constructed before the program
// starts; the framework's entry point calls its InitInstance once and ends the
// process when the run is over.
#pragma once

#include "framework/Wnd.h"

#include <string>

// The command that the Help key sends through the dialogs to the application.
inline constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }
    // The message loop after a successful start; ends at once without a main window.
    virtual int Run();

    // The framework's entry: keeps the command line (16-bit code units, as Windows
    // keeps it) and its tail, runs InitInstance, and returns the exit status.
    int RunApplication(HINSTANCE instance, const char16_t* commandLine);

    // The whole line RunApplication was given, the program's name included: what the
    // application reads its command line from, so that a line given in-process is the one used.
    const std::u16string& CommandLine() const { return m_commandLine; }

    // Asks for the system's current look of dialogs and controls. It is switched
    // on when the first dialog opens, so a run that shows none never loads the
    // controls library (a good part of a windowless run's start-up).
    BOOL Enable3dControlsStatic();
    // Called by each dialog before it opens.
    void PrepareControlsLook();

    HINSTANCE m_hInstance = nullptr;
    char* m_lpCmdLine = nullptr;  // the command line after the program's name, in the ANSI code page
    CWnd* m_pMainWnd = nullptr;   // the application's main window, while one exists

private:
    std::u16string m_commandLine;
    std::string m_commandTail;  // storage behind m_lpCmdLine
    bool m_wantsControlsLook = false;
    bool m_controlsLookReady = false;
};

// The one application object, or nullptr before it is constructed.
CWinApp* AfxGetApp();
