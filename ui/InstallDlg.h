// The install dialog: pick a HotSync user, or "All", and queue the file.
#pragma once

#include "framework/Dialog.h"
#include "res/resource.h"

class CInstallDlg : public CDialog {
public:
    explicit CInstallDlg(CWnd* parent);

    // Queues m_filePath for one user and readies that user's next HotSync
    // (hotsync/InstallQueue.h).
    void InstallForUser(int userIndex);

    CComboBox m_userCombo;
    HICON m_hIcon;
    char* m_filePath = nullptr;  // the file to install, as the command line gave it; not owned

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    void DoInstall();
    void OnInstall();
    void OnShowList();
    void OnWebLink();
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnSysCommand(UINT id, LPARAM lParam);
};
