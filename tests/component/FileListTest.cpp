// The install dialog's drawn list: every row keeps the height its text takes at the width it is
// drawn at, also once enough rows have come for the scroll bar to take its share of the width.
#include "tests/support/TableTexts.h"
#include "ui/FileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kListId = 100;
constexpr wchar_t kOwnerClass[] = L"PelorinFileListTestOwner";

class FileList : public testing::Test {
protected:
    // The list's owner, which answers the list's WM_MEASUREITEM from the rows it was given.
    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_MEASUREITEM && wParam == kListId) {
            auto* test = reinterpret_cast<FileList*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            measure->itemHeight = test->painter.RowHeight(test->list, test->rows[measure->itemID]);
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void SetUp() override {
        WNDCLASSW ownerClass = {};
        ownerClass.lpfnWndProc = OwnerProc;
        ownerClass.hInstance = GetModuleHandleW(nullptr);
        ownerClass.lpszClassName = kOwnerClass;
        RegisterClassW(&ownerClass);
        owner = CreateWindowW(kOwnerClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 500, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner, nullptr);
        SetWindowLongPtrW(owner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // The install dialog's list, as its template makes it, and one as wide as the first
        // leaves its rows beside its scroll bar.
        list = MakeList(kListId, 200, WS_VSCROLL);
        narrowList = MakeList(kListId + 1, 200 - GetSystemMetrics(SM_CXVSCROLL), 0);
    }

    HWND MakeList(int id, int width, DWORD scrollBar) const {
        const HWND made =
            CreateWindowW(L"LISTBOX", L"",
                          WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                              LBS_NOINTEGRALHEIGHT | WS_BORDER | scrollBar,
                          10, 10, width, 300, owner, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
        EXPECT_NE(made, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        return made;
    }

    void TearDown() override {
        if (owner != nullptr) DestroyWindow(owner);
    }

    bool ShowsScrollBar() const { return (GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0; }

    void Add(const dlgtext::FileRow& row) {
        rows.push_back(row);
        filelist::AddRow(list, rows.back(), tabletext::Texts());
    }

    LRESULT HeightOf(std::size_t index) const { return SendMessageW(list, LB_GETITEMHEIGHT, index, 0); }

    // A row whose reason takes one line more at the width the list leaves beside its scroll
    // bar than at its whole width; its heights at the two widths are kept.
    dlgtext::FileRow RowThatWrapsBesideTheScrollBar() {
        dlgtext::FileRow row{u"Long Reason", u"Not a handheld file:", u"", false, u"", false};
        for (int word = 0; word < 100; ++word) {
            wholeWidthHeight = probe.RowHeight(list, row);
            narrowHeight = probe.RowHeight(narrowList, row);
            if (narrowHeight != wholeWidthHeight) return row;
            row.detail += u" words";
        }
        ADD_FAILURE() << "no reason wraps differently beside the scroll bar";
        return row;
    }

    HWND owner = nullptr;
    HWND list = nullptr;
    HWND narrowList = nullptr;
    std::vector<dlgtext::FileRow> rows;
    // The list's own, which measures its rows, and one that measures rows for the test alone.
    filelist::RowPainter painter;
    filelist::RowPainter probe;
    UINT wholeWidthHeight = 0;
    UINT narrowHeight = 0;
};

TEST_F(FileList, RowsMeasuredBeforeTheScrollBarCameAreMeasuredAgainAtTheNarrowerWidth) {
    ASSERT_FALSE(ShowsScrollBar()) << "an empty list shows no scroll bar";
    Add(RowThatWrapsBesideTheScrollBar());
    ASSERT_GT(narrowHeight, wholeWidthHeight);
    for (int filler = 1; filler <= 100 && !ShowsScrollBar(); ++filler)
        Add({u"Hello World", u"Application", u"1 KB", true, u"Hello World.prc", false});
    ASSERT_TRUE(ShowsScrollBar()) << "the rows overflow the list";
    EXPECT_EQ(HeightOf(0), static_cast<LRESULT>(wholeWidthHeight)) << "measured as it was added";

    painter.FitRowsToWidth(list, rows);
    EXPECT_TRUE(ShowsScrollBar());
    RECT client = {};
    RECT narrowClient = {};
    GetClientRect(list, &client);
    GetClientRect(narrowList, &narrowClient);
    ASSERT_EQ(client.right, narrowClient.right) << "the scroll bar takes its width";
    EXPECT_EQ(HeightOf(0), static_cast<LRESULT>(narrowHeight));
    for (std::size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(HeightOf(index), static_cast<LRESULT>(probe.RowHeight(list, rows[index])))
            << "row " << index;

    // Rows removed until the scroll bar goes: the rest take the whole width again.
    while (ShowsScrollBar() && rows.size() > 1) {
        rows.pop_back();
        SendMessageW(list, LB_DELETESTRING, rows.size(), 0);
    }
    ASSERT_FALSE(ShowsScrollBar());
    painter.FitRowsToWidth(list, rows);
    EXPECT_EQ(HeightOf(0), static_cast<LRESULT>(wholeWidthHeight));
}

TEST_F(FileList, RowsThatFitKeepTheWholeWidth) {
    Add(RowThatWrapsBesideTheScrollBar());
    Add({u"Hello World", u"Application", u"1 KB", true, u"Hello World.prc", false});
    ASSERT_FALSE(ShowsScrollBar());
    painter.FitRowsToWidth(list, rows);
    EXPECT_FALSE(ShowsScrollBar());
    EXPECT_EQ(HeightOf(0), static_cast<LRESULT>(wholeWidthHeight));
}

}  // namespace
