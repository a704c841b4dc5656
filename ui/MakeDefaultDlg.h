// The prompt that offers to make the program the default opener of the file types.
#pragma once

#include "framework/Dialog.h"
#include "res/resource.h"

class CMakeDefaultDlg : public CDialog {
public:
    explicit CMakeDefaultDlg(CWnd* parent) : CDialog(IDD_MAKE_DEFAULT, parent) {}

    int m_dontAsk = 0;  // the "Do not ask again" box: 0 clear, 1 ticked

    // Says, in a message box, that the program now opens the three file types: after Yes where
    // nothing else would show that it worked.
    static void TellNowTheOpener();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

    // Stores "DontAsk" = 1 when the box is ticked; both answers do this first.
    void SaveDontAsk();
    void OnYes();
    void OnNo();
};
