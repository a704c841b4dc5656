// Every text of every dialog fits its control, in every language of the program, measured with the
// dialog's own font at the scale the test runs at (the prefix's dots per inch; CTest runs this
// program at 96 and at 144). A text wider than its control is cut, or wraps onto a line the control
// has no room for, and a word of the label or button is lost.
#include "framework/Resources.h"
#include "framework/TextFill.h"
#include "framework/UiLanguage.h"
#include "res/resource.h"
#include "tests/support/TableTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

constexpr UINT kDialogs[] = {IDD_INSTALL, IDD_MAKE_DEFAULT};

INT_PTR CALLBACK NoHandling(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND control) {
    wchar_t name[64] = {};
    GetClassNameW(control, name, 64);
    return name;
}

// The room a control leaves its text, in pixels: push buttons draw inside their edge, check boxes
// beside their box.
struct Room {
    int width;
    int height;
    bool wraps;
};

bool RoomFor(HWND control, Room* room) {
    RECT client{};
    GetClientRect(control, &client);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const std::wstring kind = ClassOf(control);
    room->width = client.right;
    room->height = client.bottom;
    if (kind == L"Static") {
        if ((style & SS_TYPEMASK) != SS_LEFT) return false;
        room->wraps = true;
        return true;
    }
    if (kind != L"Button") return false;
    const LONG type = style & BS_TYPEMASK;
    room->wraps = (style & BS_MULTILINE) != 0;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
        room->width -= 2 * GetSystemMetrics(SM_CXEDGE);
        room->height -= 2 * GetSystemMetrics(SM_CYEDGE);
        return true;
    }
    if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) {
        room->width -= GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
        return true;
    }
    return false;
}

// The extent of `text` in the control's font, wrapped at the room's width where the control wraps.
SIZE Extent(HWND control, const std::wstring& text, const Room& room) {
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT box{0, 0, room.wraps ? room.width : 0x7FFF, 0};
    const UINT wrap = room.wraps ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | wrap);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {box.right, box.bottom};
}

// The line above the list, on its one line, in each of its forms but one file's name (which the line
// ends with an ellipsis where it must): counts of two digits, the most a list shows at once.
void ExpectSummariesFit(HWND summary, uilang::LanguageId language) {
    using uitext::Id;
    const uitext::Source texts(&resources::ProgramText, language);
    const std::u16string forms[] = {
        texts.Text(Id::IDS_SUMMARY_NO_FILES),
        texts.Text(Id::IDS_SUMMARY_ONE_REFUSED),
        texts.Text(Id::IDS_SUMMARY_NONE_INSTALLABLE),
        uitext::FillText(texts.Text(Id::IDS_SUMMARY_FILES), {u"99"}),
        uitext::FillText(texts.Text(Id::IDS_SUMMARY_SOME_INSTALLABLE), {u"99", u"98"}),
    };
    RECT client{};
    GetClientRect(summary, &client);
    for (const std::u16string& form : forms) {
        const std::wstring text(form.begin(), form.end());
        SCOPED_TRACE(testing::Message() << "the line above the list: " << text);
        ASSERT_FALSE(text.empty());
        EXPECT_LE(Extent(summary, text, Room{client.right, client.bottom, false}).cx, client.right);
    }
}

TEST(TextsFit, EveryControlsTextInEveryLanguage) {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RecordProperty("dots_per_inch", dotsPerInch);
    for (const uilang::LanguageId language : tabletext::kLanguages) {
        for (const UINT dialogId : kDialogs) {
            SCOPED_TRACE(testing::Message() << "dialog " << dialogId << ", language " << std::hex << language
                                            << std::dec << ", " << dotsPerInch << " dpi");
            const auto* dialogTemplate = static_cast<const DLGTEMPLATE*>(
                resources::Find(ThisProgram(), resources::kDialogTemplate, dialogId, language));
            ASSERT_NE(dialogTemplate, nullptr);
            const HWND dialog =
                CreateDialogIndirectParamW(ThisProgram(), dialogTemplate, nullptr, NoHandling, 0);
            ASSERT_NE(dialog, nullptr);
            for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
                 control = GetWindow(control, GW_HWNDNEXT)) {
                const std::wstring text = TextOf(control);
                Room room{};
                if (text.empty() || !RoomFor(control, &room)) continue;
                const SIZE extent = Extent(control, text, room);
                SCOPED_TRACE(testing::Message() << "control " << GetDlgCtrlID(control) << ": " << text);
                EXPECT_LE(extent.cx, room.width);
                EXPECT_LE(extent.cy, room.height);
            }
            if (dialogId == IDD_INSTALL) ExpectSummariesFit(GetDlgItem(dialog, IDC_FILE_SUMMARY), language);
            DestroyWindow(dialog);
        }
    }
}

}  // namespace
