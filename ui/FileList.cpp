#include "ui/FileList.h"

#include "framework/AnsiText.h"

#include <cstring>

namespace filelist {

namespace {

constexpr UINT kWrapped = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX;
// A list box row is at most this tall.
constexpr int kMostRowHeight = 255;

// The height `text` takes, wrapped within `width` pixels (one line where `flags` say so).
int TextHeight(HDC dc, const std::u16string& text, int width, UINT flags) {
    RECT box = {0, 0, width, 0};
    DrawTextW(dc, ansitext::AsWide(text.c_str()), static_cast<int>(text.size()), &box, flags | DT_CALCRECT);
    return box.bottom;
}

int TextWidth(HDC dc, const std::u16string& text) {
    RECT box = {0, 0, 0, 0};
    DrawTextW(dc, ansitext::AsWide(text.c_str()), static_cast<int>(text.size()), &box,
              kOneLine | DT_CALCRECT);
    return box.right;
}

// Where a row's parts go within `row`, in the font selected into `dc`. Margins follow the
// font's height, so they grow with the system's scale as the text does. A refused row has the
// system's small warning icon at its left, its text beside it.
struct RowLayout {
    POINT mark;
    RECT title;
    RECT size;
    RECT detail;
    int height;  // the whole row's, its separating line included
};

int MarkSize() {
    return GetSystemMetrics(SM_CXSMICON);
}

RowLayout MeasureRow(HDC dc, const dlgtext::FileRow& row, const std::u16string& detail, const RECT& area,
                     int line) {
    const int pad = line / 6 + 1;
    const int margin = line / 4 + 1;
    const int top = area.top + pad;
    const int mark = row.installable ? 0 : MarkSize();
    const int left = area.left + margin + (mark == 0 ? 0 : mark + margin);
    const int right = area.right - margin;
    RowLayout layout{};
    layout.mark = {area.left + margin, top};
    const int sizeWidth = row.size.empty() ? 0 : TextWidth(dc, row.size);
    const int titleRight = sizeWidth == 0 ? right : right - sizeWidth - line;
    const int titleBottom = top + TextHeight(dc, row.title, titleRight - left, kWrapped);
    layout.title = {left, top, titleRight, titleBottom};
    layout.size = {right - sizeWidth, top, right, top + line};
    const int detailHeight = detail.empty() ? 0 : TextHeight(dc, detail, right - left, kWrapped);
    layout.detail = {left, titleBottom, right, titleBottom + detailHeight};
    const int bottom = layout.detail.bottom > top + mark ? layout.detail.bottom : top + mark;
    layout.height = bottom + pad + 1 - area.top;
    return layout;
}

HFONT FontOf(HWND list) {
    return reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
}

void Draw(HDC dc, const std::u16string& text, RECT box, UINT flags) {
    DrawTextW(dc, ansitext::AsWide(text.c_str()), static_cast<int>(text.size()), &box, flags);
}

}  // namespace

RowPainter::~RowPainter() {
    if (m_font != nullptr) DeleteObject(m_font);
}

void RowPainter::Give(HWND list) {
    LOGFONTW face = {};
    if (m_font != nullptr || GetObjectW(FontOf(list), sizeof(face), &face) == 0) return;
    static constexpr wchar_t kLinkingFace[] = L"MS Shell Dlg 2";
    static_assert(sizeof(kLinkingFace) <= sizeof(face.lfFaceName));
    std::memcpy(face.lfFaceName, kLinkingFace, sizeof(kLinkingFace));
    m_font = CreateFontIndirectW(&face);
    if (m_font != nullptr) SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
}

int RowPainter::Line(HDC dc) {
    if (m_line == 0) m_line = TextHeight(dc, u"Ag", 0, kOneLine);
    return m_line;
}

void RowPainter::MeasuredAt(int width) {
    if (m_rowsWidth == kNoWidth) m_rowsWidth = width;
    if (m_rowsWidth != width) m_rowsWidth = kSeveralWidths;
}

void AddRow(HWND list, const dlgtext::FileRow& row, const uitext::Source& texts) {
    const std::u16string text = dlgtext::RowText(row, texts);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

UINT RowPainter::RowHeight(HWND list, const dlgtext::FileRow& row) {
    RECT client = {};
    GetClientRect(list, &client);
    MeasuredAt(client.right);
    const HDC dc = GetDC(list);
    const HGDIOBJ oldFont = SelectObject(dc, FontOf(list));
    const int height = MeasureRow(dc, row, dlgtext::DetailLine(row), client, Line(dc)).height;
    SelectObject(dc, oldFont);
    ReleaseDC(list, dc);
    return static_cast<UINT>(height < kMostRowHeight ? height : kMostRowHeight);
}

void RowPainter::FitRowsToWidth(HWND list, const std::vector<dlgtext::FileRow>& rows) {
    RECT client = {};
    GetClientRect(list, &client);
    // Every row was measured at this width already.
    if (client.right == m_rowsWidth) return;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const UINT height = RowHeight(list, rows[index]);
        const WPARAM item = static_cast<WPARAM>(index);
        if (SendMessageW(list, LB_GETITEMHEIGHT, item, 0) != static_cast<LRESULT>(height))
            SendMessageW(list, LB_SETITEMHEIGHT, item, MAKELPARAM(height, 0));
    }
    m_rowsWidth = client.right;
}

void RowPainter::DrawRow(const DRAWITEMSTRUCT& item, const dlgtext::FileRow& row) {
    const HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const HGDIOBJ oldFont = SelectObject(dc, FontOf(item.hwndItem));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const COLORREF oldColor = SetTextColor(dc, text);

    const std::u16string detail = dlgtext::DetailLine(row);
    const RowLayout layout = MeasureRow(dc, row, detail, item.rcItem, Line(dc));
    if (!row.installable) {
        // Shared, the system's own: it is never destroyed.
        const int mark = MarkSize();
        const auto icon =
            static_cast<HICON>(LoadImageA(nullptr, IDI_WARNING, IMAGE_ICON, mark, mark, LR_SHARED));
        DrawIconEx(dc, layout.mark.x, layout.mark.y, icon, mark, mark, 0, nullptr, DI_NORMAL);
    }
    Draw(dc, row.title, layout.title, kWrapped);
    if (!row.size.empty()) Draw(dc, row.size, layout.size, kOneLine | DT_RIGHT);
    // A kind is said more quietly than a reason, which is why the file stays behind.
    if (row.installable && !selected) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    if (!detail.empty()) Draw(dc, detail, layout.detail, kWrapped);
    // A line between one row and the next.
    const RECT line = {item.rcItem.left, item.rcItem.bottom - 1, item.rcItem.right, item.rcItem.bottom};
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNFACE));

    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &item.rcItem);
}

}  // namespace filelist
