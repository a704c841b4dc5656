#include "ui/MakeDefaultDlg.h"

#include "framework/AnsiText.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "registry/Settings.h"
#include "res/ProductInfo.h"

const MessageMap* CMakeDefaultDlg::GetMessageMap() const {
    static constexpr MessageEntry entries[] = {
        OnCommand<&CMakeDefaultDlg::OnNo>(IDC_PROMPT_NO),
        OnCommand<&CMakeDefaultDlg::OnYes>(IDC_PROMPT_YES),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CMakeDefaultDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, IDC_DONT_ASK, m_dontAsk);
}

void CMakeDefaultDlg::SaveDontAsk() {
    // Brings the box's state into m_dontAsk through DoDataExchange; without it the test would see
    // the old value.
    UpdateData(TRUE);
    // A clear box leaves the stored setting untouched.
    if (m_dontAsk == 0) return;
    settings::WriteDontAsk(1);
}

void CMakeDefaultDlg::OnYes() {
    SaveDontAsk();
    EndDialog(IDC_PROMPT_YES);
}

void CMakeDefaultDlg::OnNo() {
    SaveDontAsk();
    EndDialog(IDC_PROMPT_NO);
}

void CMakeDefaultDlg::TellNowTheOpener() {
    if (CWinApp* app = AfxGetApp()) app->PrepareControlsLook();
    const std::u16string told = resources::UserTexts().Text(uitext::Id::IDS_NOW_THE_OPENER);
    MessageBoxW(nullptr, ansitext::AsWide(told.c_str()), ansitext::AsWide(u"" PELORIN_PRODUCT_NAME),
                MB_OK | MB_ICONINFORMATION);
}
