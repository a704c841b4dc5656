#include "framework/Dialog.h"

#include "framework/Resources.h"
#include "framework/WinApp.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // UpdateData can run many times; a wrapper that already has a window keeps it.
    if (control.m_hWnd == nullptr) control.m_hWnd = dx->Control(id);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    const HWND box = dx->Control(id);
    if (dx->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(box, BM_GETCHECK, 0, 0));
    } else {
        const int state = value >= 0 && value <= 2 ? value : 0;
        ::SendMessageA(box, BM_SETCHECK, static_cast<WPARAM>(state), 0);
    }
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParent(parent) {}

CDialog::~CDialog() {
    // The application must never keep pointing at a dialog that is gone.
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

const MessageMap* CDialog::GetMessageMap() const {
    static constexpr MessageEntry entries[] = {
        OnCommand<&CDialog::OnOK>(IDOK),
        OnCommand<&CDialog::OnCancel>(IDCANCEL),
    };
    static const MessageMap map = MakeMessageMap(CCmdTarget::GetMessageMap(), entries);
    return &map;
}

INT_PTR CDialog::DoModal() {
    CWinApp* app = AfxGetApp();
    if (app != nullptr) app->PrepareControlsLook();
    HINSTANCE instance = app != nullptr ? app->m_hInstance : ::GetModuleHandleA(nullptr);
    HWND parent = m_pParent != nullptr ? m_pParent->m_hWnd : nullptr;
    const auto* dialogTemplate = static_cast<const DLGTEMPLATE*>(
        resources::Find(instance, resources::kDialogTemplate, m_templateId, resources::UserLanguage()));
    if (dialogTemplate == nullptr) return -1;
    // The 16-bit form, so that the template's texts reach the controls as they stand: the 8-bit form
    // would pass them through the ANSI code page, which may lack their characters (a Japanese
    // text on a Western system, the copyright sign on a Japanese one).
    return ::DialogBoxIndirectParamW(instance, dialogTemplate, parent, &CDialog::DialogProc,
                                     reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate != FALSE);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Reads the controls while they still exist. OnCancel skips this step, so cancelling leaves
    // the members as they were.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::CenterInWorkArea(WINDOWPOS& pos) {
    if (m_shown || (pos.flags & SWP_SHOWWINDOW) == 0) return;
    m_shown = true;
    RECT work{};
    RECT window{};
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !::GetWindowRect(m_hWnd, &window)) return;
    const bool sized = (pos.flags & SWP_NOSIZE) == 0;
    const int width = sized ? pos.cx : window.right - window.left;
    const int height = sized ? pos.cy : window.bottom - window.top;
    pos.x = work.left + (work.right - work.left - width) / 2;
    pos.y = work.top + (work.bottom - work.top - height) / 2;
    pos.flags &= ~static_cast<UINT>(SWP_NOMOVE);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        dialog->m_hWnd = hwnd;
        dialog->m_shown = false;
        return dialog->OnInitDialog();
    }
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    if (dialog == nullptr) return FALSE;
    if (message == WM_WINDOWPOSCHANGING && dialog->m_pParent == nullptr)
        dialog->CenterInWorkArea(*reinterpret_cast<WINDOWPOS*>(lParam));
    if (message == WM_NCDESTROY) {
        dialog->m_hWnd = nullptr;
        ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        // The framework forgets a main window that is gone.
        CWinApp* app = AfxGetApp();
        if (app != nullptr && app->m_pMainWnd == dialog) app->m_pMainWnd = nullptr;
        return FALSE;
    }
    return dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Handlers may send messages of their own; each level keeps its own flag.
    const bool outerPassToDefault = m_passToDefault;
    m_passToDefault = false;
    LRESULT result = 0;
    bool handled = Dispatch(message, wParam, lParam, &result);
    if (!handled && message == WM_COMMAND && HIWORD(wParam) == 0) {
        // Commands the dialog does not answer go on to the application.
        CWinApp* app = AfxGetApp();
        handled = app != nullptr && app->OnCmdMsg(LOWORD(wParam));
    } else if (!handled && message == WM_HELP) {
        // The Help key reaches the application's help command.
        CWinApp* app = AfxGetApp();
        handled = app != nullptr && app->OnCmdMsg(ID_HELP);
    }
    const bool passToDefault = m_passToDefault;
    m_passToDefault = outerPassToDefault;
    if (!handled || passToDefault) return FALSE;

    // A few messages return their result directly from a dialog procedure.
    if (message == WM_QUERYDRAGICON || message == WM_VKEYTOITEM) return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}
