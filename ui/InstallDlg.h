// The install dialog: pick a HotSync user, or "All", and queue the file.
#pragma once

#include "framework/Dialog.h"
#include "res/resource.h"
#include "ui/FileSelection.h"

#include <vector>

class CInstallDlg : public CDialog {
public:
    explicit CInstallDlg(CWnd* parent);

    // Queues every file of the selection for one user and readies that user's next
    // HotSync once (hotsync/InstallQueue.h).
    void InstallForUser(int userIndex);

    CComboBox m_userCombo;
    HICON m_hIcon;
    // The files to install: the start's own, then those later starts hand over while the
    // dialog is open. Set before the dialog runs; closed when Install, Show List or Cancel is
    // pressed. Not owned.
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
