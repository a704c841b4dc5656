#include "framework/WinApp.h"

#include "framework/AnsiText.h"
#include "framework/FilePath.h"
#include "framework/CommandTail.h"
#include "framework/LazyLibrary.h"

#include <commctrl.h>

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp() {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() {
    return g_app;
}

int CWinApp::RunApplication(HINSTANCE instance, const char16_t* commandLine) {
    m_hInstance = instance;
    m_commandLine = commandLine;
    // Empty where the line names a file that no ANSI path names (a name outside the code page, on a
    // volume without short names).
    m_commandTail = cmdtail::AnsiTail(commandLine, ansitext::ToAnsi, filepath::ShortPath).value_or("");
    m_lpCmdLine = m_commandTail.data();

    if (!InitInstance()) {
        ExitInstance();
        return 0;
    }
    const int status = Run();
    ExitInstance();
    return status;
}

int CWinApp::Run() {
    if (m_pMainWnd == nullptr) PostQuitMessage(0);
    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 for an error; testing for more than 0 ends the loop
    // on both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

BOOL CWinApp::Enable3dControlsStatic() {
    m_wantsControlsLook = true;
    return TRUE;
}

void CWinApp::PrepareControlsLook() {
    if (!m_wantsControlsLook || m_controlsLookReady) return;
    m_controlsLookReady = true;
    const auto init = syslib::LazyFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(
        "comctl32.dll", "InitCommonControlsEx");
    if (init == nullptr) return;
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES};
    init(&classes);
}
