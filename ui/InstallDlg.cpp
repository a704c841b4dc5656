#include "ui/InstallDlg.h"

#include "framework/WinApp.h"
#include "hotsync/HotSyncLibraries.h"
#include "hotsync/InstallQueue.h"
#include "hotsync/UserName.h"
#include "registry/Settings.h"
#include "ui/InstallDlgText.h"
#include "ui/WebPage.h"

#include <cstring>
#include <string>

namespace {

constexpr char kAllUsers[] = "All";
// Shown for a user whose name the library cannot give, so later positions still match.
constexpr char kUnnamedUser[] = "(unnamed user)";
constexpr int kListNameBufferSize = 256;
// Posted by the selection when a later start has handed files over.
constexpr UINT kFilesArrived = WM_APP + 1;

}  // namespace

CInstallDlg::CInstallDlg(CWnd* parent)
    : CDialog(IDD_INSTALL, parent),
      m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

const MessageMap* CInstallDlg::GetMessageMap() const {
    static constexpr MessageEntry entries[] = {
        OnMessage<&CInstallDlg::OnPaint>(WM_PAINT),
        OnMessage<&CInstallDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnCommand<&CInstallDlg::OnInstall>(IDC_INSTALL),
        OnCommand<&CInstallDlg::OnShowList>(IDC_SHOW_LIST),
        OnCommand<&CInstallDlg::OnWebLink>(IDC_WEB_LINK),
        OnMessage<&CInstallDlg::OnSysCommand>(WM_SYSCOMMAND),
        OnMessage<&CInstallDlg::ShowFiles>(kFilesArrived),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CInstallDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_USER_COMBO, m_userCombo);
}

BOOL CInstallDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    const int userCount = HsUserCount();
    m_userCombo.AddString(kAllUsers);
    const std::string lastUser = settings::ReadLastUser();

    int selection = 0;
    for (int user = 0; user < userCount; ++user) {
        char name[kListNameBufferSize] = {};
        FetchUserName(user, name, sizeof(name), sizeof(name) - 1);
        if (dlgtext::IsLastUser(lastUser.c_str(), name)) selection = user + 1;
        m_userCombo.AddString(name[0] != '\0' ? name : kUnnamedUser);
    }
    m_userCombo.SetCurSel(selection);

    if (m_selection != nullptr) m_selection->NotifyOnAdd(m_hWnd, kFilesArrived);
    ShowFiles();
    return TRUE;
}

std::vector<const char*> CInstallDlg::FilePaths() const {
    std::vector<const char*> paths;
    if (m_selection != nullptr)
        for (const SelectedFile& file : m_selection->Files()) paths.push_back(file.libraryPath.c_str());
    return paths;
}

void CInstallDlg::ShowFiles() {
    if (m_selection == nullptr || m_selection->Files().empty()) return;
    const std::vector<SelectedFile>& files = m_selection->Files();
    // Wide, so that a name the code page lacks shows as it is.
    const HWND list = ::GetDlgItem(m_hWnd, IDC_FILE_LIST);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const SelectedFile& file : files) {
        const std::u16string name = dlgtext::FileName(file.fullPath);
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    const std::u16string summary =
        dlgtext::FilesSummary(files.size(), dlgtext::FileName(files.front().fullPath));
    ::SetDlgItemTextW(m_hWnd, IDC_FILE_SUMMARY, reinterpret_cast<const wchar_t*>(summary.c_str()));
}

void CInstallDlg::DoInstall() {
    // Nothing more is taken once installing starts; a later start opens a dialog of its own.
    if (m_selection != nullptr) m_selection->Close();
    const int selection = m_userCombo.GetCurSel();

    // Position 0 is "All"; -1, no selection, counts as "All" too.
    if (selection - 1 < 0) {
        for (int user = 0; user < HsUserCount(); ++user) InstallForUser(user);
        std::strcpy(g_userName, kAllUsers);
    } else {
        InstallForUser(selection - 1);
    }
    settings::WriteLastUser(g_userName);
}

void CInstallDlg::InstallForUser(int userIndex) {
    QueueFilesForUser(userIndex, FilePaths());
}

void CInstallDlg::OnInstall() {
    DoInstall();
    EndDialog(IDC_INSTALL);
}

void CInstallDlg::OnShowList() {
    DoInstall();
    EndDialog(IDC_SHOW_LIST);
}

void CInstallDlg::OnCancel() {
    if (m_selection != nullptr) m_selection->Close();
    CDialog::OnCancel();
}

void CInstallDlg::OnWebLink() {
    OpenWebPage();
}

void CInstallDlg::OnPaint() {
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = ::GetSystemMetrics(SM_CXICON);
    const int iconHeight = ::GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CInstallDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

void CInstallDlg::OnSysCommand(UINT, LPARAM) {
    Default();
}
