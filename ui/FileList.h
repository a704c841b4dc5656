// The install dialog's list of files: a list box whose rows the dialog draws, each as tall as
// its text, so that a long reason wraps within the list's width instead of being cut. Each
// row's whole text is also its string in the list (LBS_HASSTRINGS), which is what screen
// readers and other programs read of it.
#pragma once

#include "ui/InstallDlgText.h"

#include <windows.h>

#include <vector>

namespace filelist {

// Adds a row at the end of the list; the list asks its owner for the row's height at once.
void AddRow(HWND list, const dlgtext::FileRow& row, const uitext::Source& texts);

// How one list's rows are measured and drawn. Their font is "MS Shell Dlg 2" (Tahoma, on Windows
// 2000 and later as under Wine) at the size of the list's font. The template's "MS Sans Serif" is
// a bitmap font, which Windows links to no other font, so a character it lacks (a Japanese or
// Greek file name on a Western system) is drawn as a box; a TrueType face is linked to one that
// has the character. ("MS Shell Dlg" would do on Windows, but Wine maps it to the bitmap font.)
// The controls keep the template's font. The font's line height, on which a row's margins
// depend, is measured once, and the width the rows were measured at is kept.
class RowPainter {
public:
    RowPainter() = default;
    RowPainter(const RowPainter&) = delete;
    RowPainter& operator=(const RowPainter&) = delete;
    ~RowPainter();

    // Makes the font from the list's own, once, and gives it to the list, before rows are added.
    void Give(HWND list);

    // The height of a row in pixels, in the list's font and at its width (at most 255, the most a
    // list box row may have).
    UINT RowHeight(HWND list, const dlgtext::FileRow& row);

    // Measures the rows again at the list's width now, once rows have been added or removed, where
    // they were measured at another: the list shows its scroll bar only when the rows overflow it,
    // and rows measured before the bar came or went would otherwise be drawn at another width than
    // they were measured at. `rows` are the list's rows, in its order.
    void FitRowsToWidth(HWND list, const std::vector<dlgtext::FileRow>& rows);

    // Draws a row as the list asks (WM_DRAWITEM): the title and, at its right, the size; below
    // them the kind and the file's name, or the reason, wrapped; a refused row with a warning mark.
    void DrawRow(const DRAWITEMSTRUCT& item, const dlgtext::FileRow& row);

private:
    // The font's line height, measured in `dc` the first time.
    int Line(HDC dc);

    // Notes the width a row was measured at.
    void MeasuredAt(int width);

    static constexpr int kNoWidth = -1;        // no row measured yet
    static constexpr int kSeveralWidths = -2;  // rows measured at different widths

    HFONT m_font = nullptr;
    int m_line = 0;
    // The width every row was measured at.
    int m_rowsWidth = kNoWidth;
};

}  // namespace filelist
