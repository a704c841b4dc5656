// The install dialog in-process, on real files made by Debian's tools (handheld-files/ beside
// this program): names in any script, which file is which, files dropped onto it and taken out
// of it, the user list's label and the access keys of its controls.
#include "framework/WinApp.h"
#include "tests/support/Driver.h"
#include "tests/support/JoinedThread.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"
#include "ui/InstallDlg.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::wstring>;

using product::kCaption;
constexpr int kUserLabel = -1;

std::wstring RealFiles() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"handheld-files\\";
}

std::wstring SizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return std::to_wstring(data.nFileSizeLow) + L" bytes";
}

std::u16string U16(const std::wstring& text) {
    return std::u16string(text.begin(), text.end());
}

std::wstring Text(HWND dialog, int id) {
    wchar_t text[512] = {};
    GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

// Files dropped onto the window as Explorer drops them: a DROPFILES block of wide paths, which
// the window lets go of (DragFinish).
void Drop(HWND window, const std::vector<std::wstring>& paths) {
    std::wstring list;
    for (const std::wstring& path : paths) list += path + L'\0';
    list += L'\0';
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(drop + 1, list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(block);
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

class InstallDialog : public testing::Test {
protected:
    InstallDialog() {
        store.SetUsers({"Ada", "Grace"});
        store.SetConduits({"MEMO"});
    }

    // Runs the dialog on `files` modally on this thread while `drive` acts on it from another.
    INT_PTR Run(const std::vector<std::wstring>& files, std::function<void(HWND)> drive) {
        std::vector<std::u16string> paths;
        for (const std::wstring& file : files) paths.push_back(U16(file));
        selection.AddNamed(paths);
        CInstallDlg dialog(nullptr);
        dialog.m_selection = &selection;
        const JoinedThread user([&] {
            const HWND window = driver::WaitForWindow(GetCurrentProcessId(), kCaption);
            if (window != nullptr) drive(window);
        });
        return dialog.DoModal();
    }

    // A copy of a real file in a scratch folder of this test, under the name given.
    std::wstring CopyOf(const wchar_t* real, const std::wstring& name) {
        const std::wstring copy = folder + L"\\" + name;
        EXPECT_TRUE(CopyFileW((RealFiles() + real).c_str(), copy.c_str(), FALSE));
        return copy;
    }

    static std::wstring HelloRow(const std::wstring& path, const std::wstring& name) {
        return L"Hello App, " + SizeOf(path) + L", Application, " + name;
    }

    testreg::ScratchRegistry registry;
    teststore::StandinStore store;
    CWinApp app;
    FileSelection selection;
    std::wstring folder = driver::Widen(teststore::MakeScratchFolder("dialog"));
};

TEST_F(InstallDialog, NamesOutsideTheCodePageAreListedAsTheyAreInAFontThatLinks) {
    const std::wstring japanese = RealFiles() + L"\u65E5\u672C\u8A9E\u30CE\u30FC\u30C8.prc";
    const std::wstring greek =
        RealFiles() + L"\u03A3\u03B7\u03BC\u03B5\u03B9\u03CE\u03C3\u03B5\u03B9\u03C2.pdb";
    Rows rows;
    LOGFONTW rowFont{};
    LOGFONTW dialogFont{};
    bool trueType = false;
    WORD glyphInDialogFont = 0;
    Run({japanese, greek}, [&](HWND dialog) {
        rows = driver::ListItems(dialog, IDC_FILE_LIST);
        const HWND list = GetDlgItem(dialog, IDC_FILE_LIST);
        const auto listFont = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
        const auto ownFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
        GetObjectW(listFont, sizeof(rowFont), &rowFont);
        GetObjectW(ownFont, sizeof(dialogFont), &dialogFont);
        const HDC dc = GetDC(list);
        const HGDIOBJ old = SelectObject(dc, listFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        trueType = (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
        // Why: the template's font has no such character, and as a bitmap font it links to none.
        SelectObject(dc, ownFont);
        GetGlyphIndicesW(dc, L"\u65E5", 1, &glyphInDialogFont, GGI_MARK_NONEXISTING_GLYPHS);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
        driver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(rows,
              (Rows{HelloRow(japanese, L"\u65E5\u672C\u8A9E\u30CE\u30FC\u30C8.prc"),
                    L"Caf\u00E9 Notes \u20AC, " + SizeOf(greek) +
                        L", Database, \u03A3\u03B7\u03BC\u03B5\u03B9\u03CE\u03C3\u03B5\u03B9\u03C2.pdb"}));
    EXPECT_EQ(std::wstring(rowFont.lfFaceName), L"MS Shell Dlg 2");
    EXPECT_EQ(rowFont.lfHeight, dialogFont.lfHeight) << "at the dialog's size";
    EXPECT_TRUE(trueType);
    EXPECT_EQ(std::wstring(dialogFont.lfFaceName), L"MS Sans Serif") << "the controls keep the template's";
    EXPECT_EQ(glyphInDialogFont, 0xFFFF);
}

TEST_F(InstallDialog, TwoFilesWithOneNameOnTheHandheldAreToldApartByTheirOwnNames) {
    const std::wstring first = CopyOf(L"hello.prc", L"Hello 1.0.prc");
    const std::wstring second = CopyOf(L"hello.prc", L"Hello 2.0.prc");
    Rows rows;
    Run({first, second}, [&](HWND dialog) {
        rows = driver::ListItems(dialog, IDC_FILE_LIST);
        driver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(rows, (Rows{HelloRow(first, L"Hello 1.0.prc"), HelloRow(second, L"Hello 2.0.prc")}));
}

// A drop is a start's own selection: each file once, checked as it joins.
TEST_F(InstallDialog, AFileDroppedOntoItJoinsOnceAndIsChecked) {
    const std::wstring hello = RealFiles() + L"hello.prc";
    const std::wstring notes = RealFiles() + L"notes.pdb";
    const std::wstring symbols = RealFiles() + L"symbols.pdb";
    Rows before;
    Rows after;
    std::wstring summary;
    const INT_PTR result = Run({hello}, [&](HWND dialog) {
        before = driver::ListItems(dialog, IDC_FILE_LIST);
        // The one already listed by its name in other letters, and a folder, which is no file.
        std::wstring upper = hello;
        CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
        Drop(dialog, {upper, notes, symbols, folder});
        after = driver::ListItems(dialog, IDC_FILE_LIST);
        summary = Text(dialog, IDC_FILE_SUMMARY);
        driver::SelectComboItem(dialog, IDC_USER_COMBO, 2);
        driver::Click(dialog, IDC_INSTALL);
    });
    EXPECT_EQ(before, Rows{HelloRow(hello, L"hello.prc")});
    EXPECT_EQ(after, (Rows{HelloRow(hello, L"hello.prc"),
                           L"Caf\u00E9 Notes \u20AC, " + SizeOf(notes) + L", Database, notes.pdb",
                           L"symbols.pdb, Not a handheld file: made by programming tools"}));
    EXPECT_EQ(summary, L"3 &files, 2 can be installed:");
    EXPECT_EQ(result, IDC_INSTALL);
    std::vector<std::string> queued = store.QueuedFiles("Grace");
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, (std::vector<std::string>{"hello.prc", "notes.pdb"}));
}

// Delete takes the selected file out of this install; the line above and Install follow, and a
// file taken out may be dropped again.
TEST_F(InstallDialog, DeleteTakesTheSelectedFileOutAndTheSummaryAndInstallFollow) {
    const std::wstring zipped = RealFiles() + L"zipped.prc";
    const std::wstring hello = RealFiles() + L"hello.prc";
    struct State {
        Rows rows;
        std::wstring summary;
        bool installAvailable;
    };
    std::vector<State> states;
    const INT_PTR result = Run({zipped, hello}, [&](HWND dialog) {
        const HWND list = GetDlgItem(dialog, IDC_FILE_LIST);
        const auto note = [&] {
            states.push_back({driver::ListItems(dialog, IDC_FILE_LIST), Text(dialog, IDC_FILE_SUMMARY),
                              IsWindowEnabled(GetDlgItem(dialog, IDC_INSTALL)) != 0});
        };
        // Waits until a row is gone, or, where none is to go, long enough for a wrong one to.
        const auto pressDelete = [&](int waits) {
            const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
            driver::PressKey(dialog, VK_DELETE);
            for (int wait = 0; wait < waits && SendMessageW(list, LB_GETCOUNT, 0, 0) == count; ++wait)
                Sleep(20);
        };
        note();
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
        SendMessageW(list, LB_SETCURSEL, 1, 0);
        pressDelete(100);
        note();
        // Without a selection Delete takes nothing.
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        pressDelete(15);
        note();
        SendMessageW(list, LB_SETCURSEL, 0, 0);
        pressDelete(100);
        note();
        Drop(dialog, {hello});
        note();
        driver::Click(dialog, IDC_INSTALL);
    });
    const std::wstring zippedRow = L"zipped.prc, A zip archive: unpack it and install the files inside";
    const std::wstring helloRow = HelloRow(hello, L"hello.prc");
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0].rows, (Rows{zippedRow, helloRow}));
    EXPECT_EQ(states[0].summary, L"2 &files, 1 can be installed:");
    EXPECT_TRUE(states[0].installAvailable);
    EXPECT_EQ(states[1].rows, Rows{zippedRow});
    EXPECT_EQ(states[1].summary, L"This &file cannot be installed:");
    EXPECT_FALSE(states[1].installAvailable);
    EXPECT_EQ(states[2].rows, Rows{zippedRow});
    EXPECT_TRUE(states[3].rows.empty());
    EXPECT_EQ(states[3].summary, L"No &files: drop files here to add them");
    EXPECT_FALSE(states[3].installAvailable);
    EXPECT_EQ(states[4].rows, Rows{helloRow});
    EXPECT_EQ(states[4].summary, L"&File: hello.prc");
    EXPECT_TRUE(states[4].installAvailable);
    EXPECT_EQ(result, IDC_INSTALL);
    EXPECT_EQ(store.QueuedFiles("Ada"), std::vector<std::string>{"hello.prc"});
}

// A file another program holds is refused for now and read again when Install is pressed.
TEST_F(InstallDialog, AFileAnotherProgramHeldIsInstalledOnceItIsLetGo) {
    const std::wstring held = CopyOf(L"hello.prc", L"held.prc");
    HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    Rows rows;
    bool installAvailable = false;
    const INT_PTR result = Run({held}, [&](HWND dialog) {
        rows = driver::ListItems(dialog, IDC_FILE_LIST);
        installAvailable = IsWindowEnabled(GetDlgItem(dialog, IDC_INSTALL)) != 0;
        CloseHandle(holder);
        driver::SelectComboItem(dialog, IDC_USER_COMBO, 1);
        driver::Click(dialog, IDC_INSTALL);
    });
    EXPECT_EQ(rows, Rows{L"held.prc, In use by another program: close it, then press Install"});
    EXPECT_TRUE(installAvailable);
    EXPECT_EQ(result, IDC_INSTALL);
    EXPECT_EQ(store.QueuedFiles("Ada"), std::vector<std::string>{"held.prc"});
}

// Screen readers name the user list after the static text before it in z-order: its label comes
// first, and the tab order, which skips it, is the template's.
TEST_F(InstallDialog, TheUserListsLabelComesBeforeItAndTheTabOrderStays) {
    std::vector<int> zOrder;
    std::vector<int> tabOrder;
    Run({RealFiles() + L"hello.prc"}, [&](HWND dialog) {
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            zOrder.push_back(GetDlgCtrlID(child));
        HWND control = GetDlgItem(dialog, IDC_USER_COMBO);
        for (int i = 0; i < 7; ++i) {
            tabOrder.push_back(GetDlgCtrlID(control));
            control = GetNextDlgTabItem(dialog, control, FALSE);
        }
        driver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(zOrder, (std::vector<int>{kUserLabel, IDC_USER_COMBO, IDC_INSTALL, IDCANCEL, IDC_SHOW_LIST,
                                        IDC_WEB_LINK, IDC_FILE_SUMMARY, IDC_FILE_LIST}));
    EXPECT_EQ(tabOrder, (std::vector<int>{IDC_USER_COMBO, IDC_INSTALL, IDCANCEL, IDC_SHOW_LIST, IDC_WEB_LINK,
                                          IDC_FILE_LIST, IDC_USER_COMBO}));
}

// Each control's access key reaches it: the user list and the list of files by their labels,
// Install and Show List by their own (the link button's opens the web page: the end-to-end test).
TEST_F(InstallDialog, EachControlsAccessKeyReachesIt) {
    const std::wstring hello = RealFiles() + L"hello.prc";
    int focusAfterU = 0;
    int focusAfterF = 0;
    const INT_PTR result = Run({hello}, [&](HWND dialog) {
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
        driver::PressAccessKey(dialog, L'u');
        for (int wait = 0; wait < 100 && driver::FocusedControlId(dialog) != IDC_USER_COMBO; ++wait)
            Sleep(20);
        focusAfterU = driver::FocusedControlId(dialog);
        driver::PressAccessKey(dialog, L'f');
        for (int wait = 0; wait < 100 && driver::FocusedControlId(dialog) != IDC_FILE_LIST; ++wait) Sleep(20);
        focusAfterF = driver::FocusedControlId(dialog);
        driver::PressAccessKey(dialog, L'i');
    });
    EXPECT_EQ(focusAfterU, IDC_USER_COMBO);
    EXPECT_EQ(focusAfterF, IDC_FILE_LIST);
    EXPECT_EQ(result, IDC_INSTALL);

    EXPECT_EQ(Run({hello}, [](HWND dialog) { driver::PressAccessKey(dialog, L's'); }), IDC_SHOW_LIST);
}

}  // namespace
