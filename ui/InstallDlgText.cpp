/*
 * Turns a checked file into the words the dialog shows, without keeping any state. RowOf fills a
 * FileRow from a verdict, and the other row functions read nothing but that row. An empty field
 * means there is nothing to show, so DetailLine and RowText leave it out together with its
 * separator.
 */
#include "ui/InstallDlgText.h"

#include "framework/DecimalText.h"
#include "framework/TextFill.h"

#include <cstring>

namespace dlgtext {

bool IsLastUser(const char* lastUser, const char* name) {
    // A user whose name could not be fetched has an empty name too; without the first test, an
    // empty stored name would select that user.
    return lastUser[0] != '\0' && std::strcmp(lastUser, name) == 0;
}

std::u16string FileName(const std::u16string& path) {
    // A path that ends in a slash gives an empty name.
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

FileRow RowOf(const std::u16string& fileName, const handheld::Verdict* verdict, const uitext::Source& texts) {
    if (verdict == nullptr) return {fileName, {}, {}, true, {}, false};
    // A refused row leaves size and fileName empty, as its title is already the file's name; only
    // InUse sets checkAgain.
    if (verdict->outcome != handheld::Outcome::Handheld)
        return {fileName, handheld::ReasonText(*verdict, texts),       {}, false,
                {},       verdict->outcome == handheld::Outcome::InUse};
    return {verdict->name,
            handheld::KindText(verdict->kind, texts),
            handheld::SizeText(verdict->size, texts),
            true,
            fileName,
            false};
}

std::u16string DetailLine(const FileRow& row) {
    if (row.fileName.empty()) return row.detail;
    return row.detail + u" \u00B7 " + row.fileName;
}

std::u16string RowText(const FileRow& row, const uitext::Source& texts) {
    const std::u16string separator = texts.Text(uitext::Id::IDS_LIST_SEPARATOR);
    std::u16string text = row.title;
    // The separator goes before each part, so a skipped one leaves no doubled or trailing
    // separator.
    for (const std::u16string* part : {&row.size, &row.detail, &row.fileName})
        if (!part->empty()) text += separator + *part;
    return text;
}

std::u16string FilesSummary(std::size_t count, std::size_t installable, const std::u16string& firstName,
                            const uitext::Source& texts) {
    using uitext::Id;
    if (count == 0) return texts.Text(Id::IDS_SUMMARY_NO_FILES);
    if (count == 1) {
        if (installable == 0) return texts.Text(Id::IDS_SUMMARY_ONE_REFUSED);
        // The name's own "&" shown as it is, not as an access key.
        std::u16string name;
        for (const char16_t c : firstName) {
            // "R&D.prc" becomes "R&&D.prc", which the label draws with one "&".
            if (c == u'&') name.push_back(c);
            name.push_back(c);
        }
        return uitext::FillText(texts.Text(Id::IDS_SUMMARY_ONE_FILE), {name});
    }
    const std::u16string counted = uitext::DecimalText(static_cast<std::uint32_t>(count));
    // At least two files from here on, so this case cannot also be the one where none is
    // installable. Five files with three installable pass both tests and fill in "5" and "3", in
    // that order.
    if (installable == count) return uitext::FillText(texts.Text(Id::IDS_SUMMARY_FILES), {counted});
    if (installable == 0) return texts.Text(Id::IDS_SUMMARY_NONE_INSTALLABLE);
    return uitext::FillText(texts.Text(Id::IDS_SUMMARY_SOME_INSTALLABLE),
                            {counted, uitext::DecimalText(static_cast<std::uint32_t>(installable))});
}

}  // namespace dlgtext
