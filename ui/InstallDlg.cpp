#include "ui/InstallDlg.h"

#include "framework/AnsiText.h"
#include "framework/LazyLibrary.h"
#include "framework/WinApp.h"
#include "hotsync/HandheldFileCheck.h"
#include "hotsync/HotSyncLibraries.h"
#include "hotsync/InstallQueue.h"
#include "hotsync/UserName.h"
#include "registry/Settings.h"
#include "ui/FileList.h"
#include "ui/InstallDlgText.h"
#include "ui/WebPage.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kAllUsers[] = "All";
// Shown for a user whose name the library cannot give, so later positions still match.
constexpr char kUnnamedUser[] = "(unnamed user)";
constexpr int kListNameBufferSize = 256;
// Posted by the selection when a later start has handed files over.
constexpr UINT kFilesArrived = WM_APP + 1;
// The label of the user list: the template's one static without an identifier of its own.
constexpr int kUserLabel = -1;
constexpr UINT_PTR kRemoveItem = 1;

// A file's row, its start read and judged. A path that names no existing file is not checked:
// it goes to the library as it stands, and the library answers for it. It is looked for only
// where the check could not read the file, so that a file that opens is opened once.
dlgtext::FileRow CheckedRow(const SelectedFile& file, const uitext::Source& texts) {
    const std::u16string name = dlgtext::FileName(file.fullPath);
    const handheld::Verdict verdict = handheld::CheckFile(file.fullPath);
    const bool unread =
        verdict.outcome == handheld::Outcome::CannotBeRead || verdict.outcome == handheld::Outcome::InUse;
    if (unread && !filepath::IsExistingFile(file.fullPath)) return dlgtext::RowOf(name, nullptr, texts);
    return dlgtext::RowOf(name, &verdict, texts);
}

}  // namespace

CInstallDlg::CInstallDlg(CWnd* parent)
    : CDialog(IDD_INSTALL, parent),
      m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      m_texts(resources::UserTexts()) {}

const MessageMap* CInstallDlg::GetMessageMap() const {
    static constexpr MessageEntry entries[] = {
        OnMessage<&CInstallDlg::OnPaint>(WM_PAINT),
        OnMessage<&CInstallDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnCommand<&CInstallDlg::OnInstall>(IDC_INSTALL),
        OnCommand<&CInstallDlg::OnShowList>(IDC_SHOW_LIST),
        OnCommand<&CInstallDlg::OnWebLink>(IDC_WEB_LINK),
        OnMessage<&CInstallDlg::OnSysCommand>(WM_SYSCOMMAND),
        OnMessage<&CInstallDlg::ShowFiles>(kFilesArrived),
        OnMessage<&CInstallDlg::OnMeasureItem>(WM_MEASUREITEM),
        OnMessage<&CInstallDlg::OnDrawItem>(WM_DRAWITEM),
        OnMessage<&CInstallDlg::OnDropFiles>(WM_DROPFILES),
        OnMessage<&CInstallDlg::OnVKeyToItem>(WM_VKEYTOITEM),
        OnMessage<&CInstallDlg::OnContextMenu>(WM_CONTEXTMENU),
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
    // Screen readers name the user list after the static text before it in z-order, and the
    // template has its label sixth. Moved first; the tab order, which skips a label, stays.
    ::SetWindowPos(::GetDlgItem(m_hWnd, kUserLabel), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_rowPainter.Give(::GetDlgItem(m_hWnd, IDC_FILE_LIST));

    const int userCount = HsUserCount();
    // "All" in the user's language; what is stored for it stays "All".
    const std::u16string all = m_texts.Text(uitext::Id::IDS_ALL_USERS);
    ::SendMessageW(m_userCombo.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(all.c_str()));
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
    if (m_selection == nullptr) return paths;
    const std::vector<SelectedFile>& files = m_selection->Files();
    for (std::size_t i = 0; i < m_rows.size() && i < files.size(); ++i)
        if (m_rows[i].installable) paths.push_back(files[i].libraryPath.c_str());
    return paths;
}

std::size_t CInstallDlg::InstallableCount() const {
    std::size_t count = 0;
    for (const dlgtext::FileRow& row : m_rows) count += row.installable ? 1 : 0;
    return count;
}

void CInstallDlg::ShowFiles() {
    if (m_selection == nullptr || m_selection->Files().empty()) return;
    const std::vector<SelectedFile>& files = m_selection->Files();
    const HWND list = ::GetDlgItem(m_hWnd, IDC_FILE_LIST);
    while (m_rows.size() < files.size()) {
        // The row is kept first: the list asks for its height as it is added.
        m_rows.push_back(CheckedRow(files[m_rows.size()], m_texts));
        filelist::AddRow(list, m_rows.back(), m_texts);
    }
    m_rowPainter.FitRowsToWidth(list, m_rows);
    ShowSummary();
}

void CInstallDlg::ShowSummary() {
    const std::size_t installable = InstallableCount();
    const bool anyCheckedAgain =
        std::any_of(m_rows.begin(), m_rows.end(), [](const dlgtext::FileRow& row) { return row.checkAgain; });
    const std::u16string firstName =
        m_rows.empty() ? std::u16string() : dlgtext::FileName(m_selection->Files().front().fullPath);
    // Wide, so that a name the code page lacks shows as it is.
    const std::u16string summary = dlgtext::FilesSummary(m_rows.size(), installable, firstName, m_texts);
    ::SetDlgItemTextW(m_hWnd, IDC_FILE_SUMMARY, ansitext::AsWide(summary.c_str()));
    // Nothing to install: Install is unavailable, while Show List still opens the standard
    // installer. A file another program holds may be free by the time Install is pressed.
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_INSTALL), installable > 0 || anyCheckedAgain ? TRUE : FALSE);
}

void CInstallDlg::RemoveFile(std::size_t index) {
    if (m_selection == nullptr || index >= m_rows.size()) return;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    m_selection->Remove(index);
    const HWND list = ::GetDlgItem(m_hWnd, IDC_FILE_LIST);
    ::SendMessageW(list, LB_DELETESTRING, index, 0);
    // The next row takes the selection, or the last where the last was removed.
    if (!m_rows.empty()) ::SendMessageW(list, LB_SETCURSEL, std::min(index, m_rows.size() - 1), 0);
    m_rowPainter.FitRowsToWidth(list, m_rows);
    ShowSummary();
}

void CInstallDlg::CheckAgain() {
    if (m_selection == nullptr) return;
    const HWND list = ::GetDlgItem(m_hWnd, IDC_FILE_LIST);
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        if (!m_rows[index].checkAgain) continue;
        m_rows[index] = CheckedRow(m_selection->Files()[index], m_texts);
        ::SendMessageW(list, LB_DELETESTRING, index, 0);
        const std::u16string text = dlgtext::RowText(m_rows[index], m_texts);
        ::SendMessageW(list, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
    }
    ShowSummary();
}

void CInstallDlg::OnDropFiles(UINT drop, LPARAM) {
    using QueryFile = UINT(WINAPI*)(HDROP, UINT, LPWSTR, UINT);
    using Finish = void(WINAPI*)(HDROP);
    const auto query = syslib::LazyFunction<QueryFile>("shell32.dll", "DragQueryFileW");
    const auto finish = syslib::LazyFunction<Finish>("shell32.dll", "DragFinish");
    const auto files = reinterpret_cast<HDROP>(static_cast<UINT_PTR>(drop));
    std::vector<std::u16string> paths;
    const UINT count = query != nullptr ? query(files, 0xFFFFFFFF, nullptr, 0) : 0;
    for (UINT i = 0; i < count; ++i) {
        std::u16string path(query(files, i, nullptr, 0), u'\0');
        query(files, i, ansitext::AsWide(path.data()), static_cast<UINT>(path.size() + 1));
        // A dropped folder is no file to install.
        if (filepath::IsExistingFile(path)) paths.push_back(std::move(path));
    }
    if (finish != nullptr) finish(files);
    if (m_selection == nullptr || !m_selection->IsOpen() || paths.empty()) return;
    m_selection->AddNamed(paths);
    ShowFiles();
}

LRESULT CInstallDlg::OnVKeyToItem(UINT keyAndCaret, LPARAM) {
    // -1: the list does what the key does; -2: the key is done with.
    if (LOWORD(keyAndCaret) != VK_DELETE) return -1;
    const LRESULT selected = ::SendMessageW(::GetDlgItem(m_hWnd, IDC_FILE_LIST), LB_GETCURSEL, 0, 0);
    if (selected >= 0) RemoveFile(static_cast<std::size_t>(selected));
    return -2;
}

void CInstallDlg::OnContextMenu(UINT window, LPARAM screenPoint) {
    const HWND list = ::GetDlgItem(m_hWnd, IDC_FILE_LIST);
    if (reinterpret_cast<HWND>(static_cast<UINT_PTR>(window)) != list) {
        Default();
        return;
    }
    POINT at = {static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    LRESULT index = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (screenPoint == -1) {
        // From the keyboard: at the selected row.
        RECT row = {};
        if (index < 0 || ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(&row)) < 0)
            return;
        at = {row.left, row.bottom};
        ::MapWindowPoints(list, nullptr, &at, 1);
    } else {
        // From the mouse: the row under it, which it selects.
        POINT inList = at;
        ::MapWindowPoints(nullptr, list, &inList, 1);
        const LRESULT hit = ::SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(inList.x, inList.y));
        if (HIWORD(hit) != 0 || LOWORD(hit) >= m_rows.size()) return;
        index = LOWORD(hit);
        ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    const HMENU menu = ::CreatePopupMenu();
    const std::u16string remove = m_texts.Text(uitext::Id::IDS_REMOVE_COMMAND);
    ::AppendMenuW(menu, MF_STRING, kRemoveItem, ansitext::AsWide(remove.c_str()));
    const BOOL chosen =
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
    if (chosen == static_cast<BOOL>(kRemoveItem)) RemoveFile(static_cast<std::size_t>(index));
}

void CInstallDlg::OnMeasureItem(UINT id, LPARAM item) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(item);
    if (id != IDC_FILE_LIST || measure->itemID >= m_rows.size()) {
        Default();
        return;
    }
    measure->itemHeight =
        m_rowPainter.RowHeight(::GetDlgItem(m_hWnd, IDC_FILE_LIST), m_rows[measure->itemID]);
}

void CInstallDlg::OnDrawItem(UINT id, LPARAM item) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(item);
    if (id != IDC_FILE_LIST) {
        Default();
        return;
    }
    // An empty list with the focus is asked to draw its focus alone.
    if (draw->itemID >= m_rows.size()) {
        if ((draw->itemState & ODS_FOCUS) != 0) ::DrawFocusRect(draw->hDC, &draw->rcItem);
        return;
    }
    m_rowPainter.DrawRow(*draw, m_rows[draw->itemID]);
}

void CInstallDlg::DoInstall() {
    // Nothing more is taken once installing starts; a later start opens a dialog of its own.
    // A file taken just before, whose notice is still on its way, is checked now.
    if (m_selection != nullptr) m_selection->Close();
    ShowFiles();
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
    // Closing the program that held a file is enough for it to be installed now.
    CheckAgain();
    // Unavailable while no file can be installed, whichever way the command comes.
    if (InstallableCount() == 0) return;
    DoInstall();
    EndDialog(IDC_INSTALL);
}

void CInstallDlg::OnShowList() {
    CheckAgain();
    DoInstall();
    EndDialog(IDC_SHOW_LIST);
}

void CInstallDlg::OnCancel() {
    if (m_selection != nullptr) m_selection->Close();
    CDialog::OnCancel();
}

void CInstallDlg::OnWebLink() {
    webpage::Open();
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
