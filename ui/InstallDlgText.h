// Text rules of the install dialog, and the dialogs' other words the code shows. No platform
// calls, so they also build natively for sanitizers and fuzzing.
#pragma once

#include "framework/UiTexts.h"
#include "hotsync/HandheldFile.h"

#include <cstddef>
#include <string>

namespace dlgtext {

// Whether a user's name is the stored last user: byte for byte, case counted;
// an empty stored name matches nothing.
bool IsLastUser(const char* lastUser, const char* name);

// A path's last part, after its last backslash or slash: what the dialog shows of a file.
std::u16string FileName(const std::u16string& path);

// One file as the dialog's list shows it.
struct FileRow {
    std::u16string title;     // its name on the handheld; the file's own name where it has none
    std::u16string detail;    // its kind, or why it cannot be installed; empty where it was not checked
    std::u16string size;      // its size, for a handheld database
    bool installable = true;  // whether Install and Show List queue it
    std::u16string fileName;  // the file's own name, for a handheld database, shown after its kind
    bool checkAgain = false;  // refused for now (another program holds it): read again at Install
};

// The row of the file `fileName`, as `verdict` judged it. No verdict (nullptr): a path that names
// no existing file, which is not checked: it is installable, and the library, which is handed it as
// it stands, answers for it. Worded in the language of `texts`.
FileRow RowOf(const std::u16string& fileName, const handheld::Verdict* verdict, const uitext::Source& texts);

// The line the list draws below a row's title: its kind and the file's own name ("Application ·
// Hello World.prc"), or why it cannot be installed.
std::u16string DetailLine(const FileRow& row);

// A row as one text, the list's string for it, which screen readers read: the words it shows, in
// the order it draws them ("Hello World, 1 KB, Application, Hello World.prc", or "symbols.pdb,
// Not a handheld file: made by programming tools").
std::u16string RowText(const FileRow& row, const uitext::Source& texts);

// The line above the list of `count` files, of which `installable` can be installed, and the
// list's label, with its access key ("&"): one file's name, or how many there are; where some
// cannot be installed, how many can, or that none can; with none, how to add one.
std::u16string FilesSummary(std::size_t count, std::size_t installable, const std::u16string& firstName,
                            const uitext::Source& texts);

}  // namespace dlgtext
