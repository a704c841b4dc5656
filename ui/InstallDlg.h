// The install dialog: pick a HotSync user, or "All", and queue the file.
#pragma once

#include "framework/Dialog.h"
#include "res/resource.h"
#include "ui/FileSelection.h"

#include <vector>

class CInstallDlg : public CDialog {
public:
    explicit CInstallDlg(CWnd* parent);

    // Queues every file (m_filePath, then the selection's further files) for one
    // user and readies that user's next HotSync once (hotsync/InstallQueue.h).
    void InstallForUser(int userIndex);

    CComboBox m_userCombo;
    HICON m_hIcon;
    char* m_filePath = nullptr;  // the file to install, as the command line gave it; not owned
    // Where set, its first file is m_filePath's and the files after it are installed too; it is
    // closed when Install, Show List or Cancel is pressed. Not owned.
    FileSelection* m_selection = nullptr;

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
    void OnCancel() override;
    // Fills the file list and the line above it.
    void ShowFiles();

private:
    std::vector<const char*> FilePaths() const;
};
