#include "hotsync/HandheldFile.h"

#include "framework/DecimalText.h"
#include "framework/TextFill.h"

#include <algorithm>
#include <cstring>

namespace handheld {

namespace {

// Where the header's fields lie; every number in a database is big-endian.
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kAttributesAt = 32;
constexpr std::size_t kAppInfoAt = 52;
constexpr std::size_t kSortInfoAt = 56;
constexpr std::size_t kTypeAt = 60;
constexpr std::size_t kNextRecordListAt = 72;
constexpr std::size_t kRecordCountAt = 76;
// Attribute bit of a resource database (an application), whatever the file's extension.
constexpr unsigned kResourceAttribute = 0x0001;
// A record entry: offset, attributes, unique ID. A resource entry: type, ID, offset.
constexpr std::size_t kRecordEntrySize = 8;
constexpr std::size_t kResourceEntrySize = 10;
constexpr std::size_t kResourceOffsetAt = 6;

std::uint32_t Big16(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0] << 8 | at[1]);
}

std::uint32_t Big32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | static_cast<std::uint32_t>(at[3]);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool StartsWithAnyCase(std::string_view text, std::string_view lowerStart) {
    if (text.size() < lowerStart.size()) return false;
    for (std::size_t i = 0; i < lowerStart.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerStart[i]) return false;
    }
    return true;
}

// Text only: no byte below a blank but the blanks of lines and pages, and no DEL. Bytes above
// 0x7F count as text, as letters of some code page or of UTF-8.
bool IsText(std::string_view bytes) {
    for (const char byte : bytes) {
        const unsigned char code = static_cast<unsigned char>(byte);
        const bool blank = code == '\t' || code == '\n' || code == '\f' || code == '\r';
        if (code == 0x7F || (code < 0x20 && !blank)) return false;
    }
    return true;
}

// A web page, a zip archive, a program debug database or a text, by how they begin. The debug
// databases would pass every rule of the structure but the app-info offset (the older one not
// even the name's end, as a text would not).
bool FindLookAlike(std::string_view start, LookAlike& lookAlike) {
    if (StartsWith(start, "Microsoft C/C++ MSF 7.00") ||
        StartsWith(start, "Microsoft C/C++ program database 2.00")) {
        lookAlike = LookAlike::ProgramDebugDatabase;
        return true;
    }
    if (StartsWith(start, std::string_view("PK\3\4", 4))) {
        lookAlike = LookAlike::ZipArchive;
        return true;
    }
    // A page saved as UTF-8 often begins with its byte-order mark.
    std::string_view page = start;
    if (StartsWith(page, "\xEF\xBB\xBF")) page.remove_prefix(3);
    page.remove_prefix(std::min(page.size(), page.find_first_not_of(" \t\r\n\f\v")));
    if (StartsWithAnyCase(page, "<!doctype") || StartsWithAnyCase(page, "<html")) {
        lookAlike = LookAlike::WebPage;
        return true;
    }
    // A database's name ends within its first 32 bytes, with a NUL no text holds.
    if (IsText(start.substr(0, kNameSize))) {
        lookAlike = LookAlike::Text;
        return true;
    }
    return false;
}

Verdict Damaged(Verdict verdict, Damage damage, std::size_t record = 0) {
    verdict.outcome = Outcome::Damaged;
    verdict.damage = damage;
    verdict.record = record;
    return verdict;
}

Verdict NeedsBytes(Verdict verdict, std::size_t bytesNeeded) {
    verdict.outcome = Outcome::NeedsBytes;
    verdict.bytesNeeded = bytesNeeded;
    return verdict;
}

// An app-info or sort-info offset: none, or from the end of the record list to before the
// first record (or, without records, before the end of the file).
bool InfoInPlace(std::uint32_t offset, std::size_t listEnd, std::uint64_t dataEnd) {
    return offset == 0 || (offset >= listEnd && offset < dataEnd);
}

// A number with the language's separator between each three digits: "137,347", "137.347".
std::u16string GroupedDecimal(std::uint32_t number, const std::u16string& separator) {
    const std::u16string digits = uitext::DecimalText(number);
    std::u16string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text.push_back(digits[i]);
    }
    return text;
}

// In the order of the enumerations. Each reason says what the file is, then what the user can do.
constexpr uitext::Id kLookAlikeTexts[] = {
    uitext::Id::IDS_REASON_EMPTY,    uitext::Id::IDS_REASON_PROGRAMMING_TOOLS, uitext::Id::IDS_REASON_ZIP,
    uitext::Id::IDS_REASON_WEB_PAGE, uitext::Id::IDS_REASON_TEXT_FILE,
};
constexpr uitext::Id kKindTexts[] = {
    uitext::Id::IDS_KIND_DATABASE,     uitext::Id::IDS_KIND_APPLICATION,
    uitext::Id::IDS_KIND_LIBRARY,      uitext::Id::IDS_KIND_SYSTEM_EXTENSION,
    uitext::Id::IDS_KIND_WEB_CLIPPING, uitext::Id::IDS_KIND_PROGRAM_RESOURCES};
// The types of resource database the handheld has names for, in the order of Kind from Application.
constexpr char kResourceTypes[] = "appllibrHACKpqa ";

}  // namespace

Verdict Check(const unsigned char* bytes, std::size_t count, std::uint64_t fileSize) {
    Verdict verdict;
    verdict.size = fileSize;
    // Bytes past the file's end are none of its bytes.
    if (count > fileSize) count = static_cast<std::size_t>(fileSize);
    if (fileSize == 0) {
        verdict.outcome = Outcome::NotHandheld;
        verdict.lookAlike = LookAlike::Empty;
        return verdict;
    }

    const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kHeaderSize));
    if (count < start) return NeedsBytes(verdict, start);
    if (FindLookAlike(std::string_view(reinterpret_cast<const char*>(bytes), start), verdict.lookAlike)) {
        verdict.outcome = Outcome::NotHandheld;
        return verdict;
    }
    if (fileSize < kHeaderSize) return Damaged(verdict, Damage::EndsInHeader);

    const void* nameEnd = std::memchr(bytes, '\0', kNameSize);
    if (nameEnd == nullptr) return Damaged(verdict, Damage::NameNotEnded);
    if (nameEnd == bytes) return Damaged(verdict, Damage::NameEmpty);
    if (Big32(bytes + kNextRecordListAt) != 0) return Damaged(verdict, Damage::FurtherRecordList);

    const bool resources = (Big16(bytes + kAttributesAt) & kResourceAttribute) != 0;
    const std::size_t entrySize = resources ? kResourceEntrySize : kRecordEntrySize;
    const std::size_t entryOffsetAt = resources ? kResourceOffsetAt : 0;
    const std::size_t records = Big16(bytes + kRecordCountAt);
    const std::size_t listEnd = kHeaderSize + records * entrySize;
    if (fileSize < listEnd) return Damaged(verdict, Damage::EndsInRecordList);
    if (count < listEnd) return NeedsBytes(verdict, listEnd);

    // Records may be empty (equal offsets), a last one too (an offset at the file's end). Each
    // ends where the next begins, the last at the file's end; the first too large is kept.
    std::uint32_t previous = 0;
    std::size_t tooLarge = 0;
    std::uint64_t tooLargeSize = 0;
    const auto noteSize = [&](std::size_t record, std::uint64_t size) {
        if (tooLarge == 0 && size > kMostRecordSize) {
            tooLarge = record;
            tooLargeSize = size;
        }
    };
    for (std::size_t i = 0; i < records; ++i) {
        const std::uint32_t offset = Big32(bytes + kHeaderSize + i * entrySize + entryOffsetAt);
        if (offset < listEnd) return Damaged(verdict, Damage::RecordInRecordList, i + 1);
        if (offset > fileSize) return Damaged(verdict, Damage::RecordPastEnd, i + 1);
        if (offset < previous) return Damaged(verdict, Damage::RecordsOutOfOrder, i + 1);
        if (i > 0) noteSize(i, offset - previous);
        previous = offset;
    }
    if (records > 0) noteSize(records, fileSize - previous);
    const std::uint64_t infoEnd = records > 0 ? Big32(bytes + kHeaderSize + entryOffsetAt) : fileSize;
    if (!InfoInPlace(Big32(bytes + kAppInfoAt), listEnd, infoEnd))
        return Damaged(verdict, Damage::AppInfoOutOfPlace);
    if (!InfoInPlace(Big32(bytes + kSortInfoAt), listEnd, infoEnd))
        return Damaged(verdict, Damage::SortInfoOutOfPlace);
    if (tooLarge != 0) {
        verdict.outcome = Outcome::TooLarge;
        verdict.record = tooLarge;
        verdict.recordSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(tooLargeSize, 0xFFFFFFFFu));
        return verdict;
    }

    verdict.outcome = Outcome::Handheld;
    const auto nameSize = static_cast<std::size_t>(static_cast<const unsigned char*>(nameEnd) - bytes);
    verdict.name = FromCodePage1252(std::string_view(reinterpret_cast<const char*>(bytes), nameSize));
    verdict.kind = Kind::Database;
    if (resources) {
        int kind = static_cast<int>(Kind::Application);
        for (const char* type = kResourceTypes; *type != '\0' && std::memcmp(bytes + kTypeAt, type, 4) != 0;
             type += 4)
            ++kind;
        verdict.kind = static_cast<Kind>(kind);
    }
    return verdict;
}

std::u16string FromCodePage1252(std::string_view bytes) {
    // 0x80 to 0x9F; the rest of the code page is the first 256 characters of Unicode.
    static constexpr char16_t kHighControls[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const unsigned char code = static_cast<unsigned char>(byte);
        text.push_back(code >= 0x80 && code <= 0x9F ? kHighControls[code - 0x80] : char16_t{code});
    }
    return text;
}

std::u16string KindText(Kind kind, const uitext::Source& texts) {
    return texts.Text(kKindTexts[static_cast<int>(kind)]);
}

std::u16string ReasonText(const Verdict& verdict, const uitext::Source& texts) {
    switch (verdict.outcome) {
        case Outcome::NotHandheld:
            return texts.Text(kLookAlikeTexts[static_cast<int>(verdict.lookAlike)]);
        case Outcome::Damaged:
            return texts.Text(uitext::Id::IDS_REASON_DAMAGED);
        case Outcome::TooLarge: {
            const std::u16string separator = texts.Text(uitext::Id::IDS_DIGIT_GROUP_SEPARATOR);
            return uitext::FillText(
                texts.Text(uitext::Id::IDS_REASON_TOO_LARGE),
                {uitext::DecimalText(static_cast<std::uint32_t>(verdict.record)),
                 GroupedDecimal(verdict.recordSize, separator), GroupedDecimal(kMostRecordSize, separator)});
        }
        case Outcome::CannotBeRead:
            return uitext::FillText(
                texts.Text(uitext::Id::IDS_REASON_CANNOT_BE_READ),
                {verdict.systemReason.empty() ? uitext::FillText(texts.Text(uitext::Id::IDS_SYSTEM_ERROR),
                                                                 {uitext::DecimalText(verdict.systemError)})
                                              : verdict.systemReason});
        case Outcome::InUse:
            return texts.Text(uitext::Id::IDS_REASON_IN_USE);
        case Outcome::Handheld:
        case Outcome::NeedsBytes:
            break;
    }
    return {};
}

std::u16string SizeText(std::uint64_t size, const uitext::Source& texts) {
    // Kilobytes and megabytes of 1,024 and 1,048,576 bytes, so their divisions are shifts.
    constexpr unsigned kKilobyteShift = 10;
    constexpr unsigned kMegabyteShift = 20;
    constexpr std::uint64_t kKilobyte = std::uint64_t{1} << kKilobyteShift;
    constexpr std::uint64_t kMegabyte = std::uint64_t{1} << kMegabyteShift;
    if (size == 1) return texts.Text(uitext::Id::IDS_SIZE_ONE_BYTE);
    if (size < kKilobyte)
        return uitext::FillText(texts.Text(uitext::Id::IDS_SIZE_BYTES),
                                {uitext::DecimalText(static_cast<std::uint32_t>(size))});
    if (size < kMegabyte)
        return uitext::FillText(
            texts.Text(uitext::Id::IDS_SIZE_KILOBYTES),
            {uitext::DecimalText(static_cast<std::uint32_t>((size + kKilobyte - 1) >> kKilobyteShift))});
    // Tenths of a megabyte, rounded: within 32 bits up to some 400 terabytes.
    const auto tenths = static_cast<std::uint32_t>((size * 10 + kMegabyte / 2) >> kMegabyteShift);
    return uitext::FillText(texts.Text(uitext::Id::IDS_SIZE_MEGABYTES),
                            {uitext::DecimalText(tenths / 10), uitext::DecimalText(tenths % 10)});
}

}  // namespace handheld
