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
void AddRow(HWND list, const dlgtext::FileRow& row);

// The height of a row in pixels, in the list's font and at its width (at most 255, the most a
// list box row may have).
UINT RowHeight(HWND list, const dlgtext::FileRow& row);

// Measures the rows again at the list's width now, once rows have been added: the list shows
// its scroll bar only when the rows overflow it, and the rows measured before the bar took its
// share of the width would otherwise be drawn narrower than they were measured. `rows` are the
// list's rows, in its order.
void FitRowsToWidth(HWND list, const std::vector<dlgtext::FileRow>& rows);

// Draws a row as the list asks (WM_DRAWITEM): the title and, at its right, the size; below
// them the kind, or the reason, wrapped.
void DrawRow(const DRAWITEMSTRUCT& item, const dlgtext::FileRow& row);

}  // namespace filelist
