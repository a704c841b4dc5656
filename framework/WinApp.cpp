#include "framework/WinApp.h"

#include "framework/CommandTail.h"
#include "framework/Dialog.h"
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
        m_pszHelpFilePath = modulePath;
        const std::size_t dot = m_pszHelpFilePath.find_last_of('.');
        if (dot != std::string::npos && m_pszHelpFilePath.find_first_of("\\/", dot) == std::string::npos)
            m_pszHelpFilePath.erase(dot);
        m_pszHelpFilePath += ".hlp";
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
    // Dialog topics are numbered from 0x20000 plus the dialog's template id.
    constexpr ULONG_PTR kDialogTopicBase = 0x20000;
    if (const auto* dialog = dynamic_cast<const CDialog*>(m_pMainWnd)) {
        WinHelpA(dialog->m_hWnd, m_pszHelpFilePath.c_str(), HELP_CONTEXT,
                 kDialogTopicBase + dialog->TemplateId());
    } else {
        WinHelpA(nullptr, m_pszHelpFilePath.c_str(), HELP_FINDER, 0);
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
