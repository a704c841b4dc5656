/*
 * Turns paths and verdicts into the dialog's display strings. A bare name from FileName can serve
 * as RowOf's title, RowText flattens the resulting row, and FilesSummary words the counts
 * separately. Nothing is kept between calls.
 */
#include "ui/InstallDlgText.h"

#include "framework/DecimalText.h"

#include <cstring>

namespace dlgtext {

bool IsLastUser(const char* lastUser, const char* name) {
    return lastUser[0] != '\0' && std::strcmp(lastUser, name) == 0;
}

std::u16string FileName(const std::u16string& path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    // A path ending in a separator gives an empty name.
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

FileRow RowOf(const std::u16string& fileName, const handheld::Verdict* verdict) {
    if (verdict == nullptr) return {fileName, {}, {}, true};
    if (verdict->outcome != handheld::Outcome::Handheld)
        return {fileName, handheld::ReasonText(*verdict), {}, false};
    return {verdict->name, handheld::KindText(verdict->kind), handheld::SizeText(verdict->size), true};
}

std::u16string RowText(const FileRow& row) {
    std::u16string text = row.title;
    // Empty parts are skipped, so an unchecked file reads as its title alone.
    for (const std::u16string* part : {&row.detail, &row.size})
        if (!part->empty()) text += u", " + *part;
    return text;
}

std::u16string FilesSummary(std::size_t count, std::size_t installable, const std::u16string& firstName) {
    if (count == 1) return installable == 1 ? firstName : u"This file cannot be installed:";
    // Tested before the zero case, so 0 of 0 gives "0 files:", while 3 of 5 falls through to the
    // last return.
    if (installable == count) return DecimalText(static_cast<std::uint32_t>(count)) + u" files:";
    if (installable == 0) return u"None of these files can be installed:";
    return DecimalText(static_cast<std::uint32_t>(count))
        .append(u" files, ")
        .append(DecimalText(static_cast<std::uint32_t>(installable)))
        .append(u" can be installed:");
}

}  // namespace dlgtext
