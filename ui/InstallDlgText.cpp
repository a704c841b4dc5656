#include "ui/InstallDlgText.h"

#include "framework/DecimalText.h"

#include <cstring>

namespace dlgtext {

bool IsLastUser(const char* lastUser, const char* name) {
    return lastUser[0] != '\0' && std::strcmp(lastUser, name) == 0;
}

std::u16string FileName(const std::u16string& path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

FileRow RowOf(const std::u16string& fileName, const handheld::Verdict* verdict) {
    if (verdict == nullptr) return {fileName, {}, {}, true, {}, false};
    if (verdict->outcome != handheld::Outcome::Handheld)
        return {fileName, handheld::ReasonText(*verdict),
                {},       false,
                {},       verdict->outcome == handheld::Outcome::InUse};
    return {
        verdict->name, handheld::KindText(verdict->kind), handheld::SizeText(verdict->size), true, fileName,
        false};
}

std::u16string DetailLine(const FileRow& row) {
    if (row.fileName.empty()) return row.detail;
    return row.detail + u" \u00B7 " + row.fileName;
}

std::u16string RowText(const FileRow& row) {
    std::u16string text = row.title;
    for (const std::u16string* part : {&row.size, &row.detail, &row.fileName})
        if (!part->empty()) text += u", " + *part;
    return text;
}

std::u16string FilesSummary(std::size_t count, std::size_t installable, const std::u16string& firstName) {
    if (count == 0) return u"No &files: drop files here to add them";
    if (count == 1) {
        if (installable == 0) return u"This &file cannot be installed:";
        // The name's own "&" shown as it is, not as an access key.
        std::u16string text = u"&File: ";
        for (const char16_t c : firstName) {
            if (c == u'&') text.push_back(c);
            text.push_back(c);
        }
        return text;
    }
    if (installable == count) return DecimalText(static_cast<std::uint32_t>(count)) + u" &files:";
    if (installable == 0) return u"None of these &files can be installed:";
    return DecimalText(static_cast<std::uint32_t>(count))
        .append(u" &files, ")
        .append(DecimalText(static_cast<std::uint32_t>(installable)))
        .append(u" can be installed:");
}

}  // namespace dlgtext
