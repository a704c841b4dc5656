#include "framework/WinApp.h"

#include "framework/CommandTail.h"
#include "framework/LazyLibrary.h"

#include <commctrl.h>

namespace {

CWinApp* g_app = nullptr;

bool IsLeadByte(unsigned char byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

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

int CWinApp::RunApplication(HINSTANCE instance, const char* commandLine) {
    m_hInstance = instance;
    m_commandTail = cmdtail::Tail(commandLine, IsLeadByte);
    m_lpCmdLine = m_commandTail.data();

    char modulePath[MAX_PATH] = {};
    if (GetModuleFileNameA(instance, modulePath, MAX_PATH) < MAX_PATH) {
        m_helpFilePath = modulePath;
        const std::size_t dot = m_helpFilePath.find_last_of('.');
        if (dot != std::string::npos && m_helpFilePath.find_first_of("\\/", dot) == std::string::npos)
            m_helpFilePath.erase(dot);
        m_helpFilePath += ".hlp";
    }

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
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void CWinApp::OnHelp() {
    // Window topics are numbered from 0x20000 plus the window's help context.
    constexpr ULONG_PTR kWindowTopicBase = 0x20000;
    const ULONG_PTR context = m_pMainWnd != nullptr ? m_pMainWnd->HelpContextId() : 0;
    if (context != 0) {
        WinHelpA(m_pMainWnd->m_hWnd, m_helpFilePath.c_str(), HELP_CONTEXT, kWindowTopicBase + context);
    } else {
        WinHelpA(nullptr, m_helpFilePath.c_str(), HELP_FINDER, 0);
    }
}

BOOL CWinApp::Enable3dControlsStatic() {
    m_wantsControlsLook = true;
    return TRUE;
}

void CWinApp::PrepareControlsLook() {
    if (!m_wantsControlsLook || m_controlsLookReady) return;
    m_controlsLookReady = true;
    const auto init =
        LazyFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>("comctl32.dll", "InitCommonControlsEx");
    if (init == nullptr) return;
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES};
    init(&classes);
}
