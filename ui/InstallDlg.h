// The install dialog: pick a HotSync user, or "All", and queue the file.
#pragma once

#include "framework/Dialog.h"
#include "framework/Resources.h"
#include "res/resource.h"
#include "ui/FileList.h"
#include "ui/FileSelection.h"
#include "ui/InstallDlgText.h"

#include <vector>

class CInstallDlg : public CDialog {
public:
    explicit CInstallDlg(CWnd* parent);

    // Queues every file of the selection that can be installed for one user and readies
    // that user's next HotSync once (hotsync/InstallQueue.h).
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
    // Checks the files that joined the selection since it last ran and adds their rows, then
    // sets the line above the list and whether Install is available.
    void ShowFiles();
    void OnMeasureItem(UINT id, LPARAM item);
    void OnDrawItem(UINT id, LPARAM item);
    // Files dropped onto the dialog join the selection as a start's own would.
    void OnDropFiles(UINT drop, LPARAM);
    // Delete in the list, and its context menu's Remove, take the selected file out.
    LRESULT OnVKeyToItem(UINT keyAndCaret, LPARAM list);
    void OnContextMenu(UINT window, LPARAM screenPoint);

private:
    // The line above the list and whether Install is available, from the rows.
    void ShowSummary();
    void RemoveFile(std::size_t index);
    // Reads again each file another program held when it was checked.
    void CheckAgain();
    // The library paths of the files that can be installed.
    std::vector<const char*> FilePaths() const;
    std::size_t InstallableCount() const;

    // One row for each file of the selection checked so far, in the selection's order: what
    // the list shows and whether the file is queued. A file is checked once, as it joins.
    std::vector<dlgtext::FileRow> m_rows;
    filelist::RowPainter m_rowPainter;
    // The dialog's words, in the language of its template.
    uitext::Source m_texts;
};
