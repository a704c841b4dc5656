// Modal dialogs built on resource templates, with data exchange between
// controls and members and a message map per dialog class.
#pragma once

#include "framework/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    HWND Control(int id) const { return ::GetDlgItem(m_pDlgWnd->m_hWnd, id); }

    bool m_bSaveAndValidate;  // true: controls to members; false: members to controls
    CWnd* m_pDlgWnd;
};

// Attaches a control wrapper to the dialog's control of that id, once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// A check box's state to an int (0 clear, 1 ticked, 2 indeterminate) and back;
// a member outside 0..2 shows as clear.
void DDX_Check(CDataExchange* dx, int id, int& value);

class CDialog : public CWnd {
public:
    CDialog(UINT templateId, CWnd* parent);
    ~CDialog() override;

    // Runs the dialog; returns the code it ended with, or -1 when its window
    // could not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int result) const { ::EndDialog(m_hWnd, result); }
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnOK();
    virtual void OnCancel();
    const MessageMap* GetMessageMap() const override;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A dialog of no parent is centred in the work area as it is first shown, in the one placement
    // that shows it (the window is not moved before): `pos` is that placement's, as
    // WM_WINDOWPOSCHANGING gives it.
    void CenterInWorkArea(WINDOWPOS& pos);

    UINT m_templateId;
    CWnd* m_pParent;
    bool m_shown = false;
};
