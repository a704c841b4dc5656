// The check of a file's start: which files are handheld databases, the name and
// kind they show, why the others are refused, and how many bytes it asks for.
#include "hotsync/HandheldFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TableTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The texts the rules word things with, in English.
const uitext::Source kEnglish = tabletext::Texts();

using Bytes = std::vector<unsigned char>;

// Where the header's fields lie (big-endian), as the file format has them.
constexpr std::size_t kAttributesAt = 32;
// Zero here or in the sort info field means the database has none: the tables built below leave
// both zero and are accepted, while 10, an offset inside the header, counts as damage.
constexpr std::size_t kAppInfoAt = 52;
constexpr std::size_t kSortInfoAt = 56;
constexpr std::size_t kTypeAt = 60;
constexpr std::size_t kNextRecordListAt = 72;
// The last field, two bytes wide, so the header ends at 78, where the record list begins.
constexpr std::size_t kRecordCountAt = 76;

// Writes the low 16 bits of value, high byte first; bits above them are dropped by the casts. The
// caller must have sized the vector already, since the index is not checked.
void PutBig16(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<unsigned char>(value >> 8);
    bytes[at + 1] = static_cast<unsigned char>(value);
}

// Splits the value into two 16-bit halves, high half first, so 0x200 at 72 becomes the bytes 00 00
// 02 00.
void PutBig32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    PutBig16(bytes, at, value >> 16);
    PutBig16(bytes, at + 2, value & 0xFFFF);
}

// Writes no NUL after the text. A name ends only because the bytes behind it are still zero, so 31
// characters pass and 32 fill the whole field and leave it without an end.
void PutText(Bytes& bytes, std::size_t at, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) bytes[at + i] = static_cast<unsigned char>(text[i]);
}

// The layout picks the entry size, the place of the offset within an entry, the attribute bit and
// the type, so these must change together.
enum Layout { kRecords, kResources };
enum Pad { kPad, kNoPad };

std::size_t EntrySize(Layout layout) {
    return layout == kResources ? 10 : 8;
}

// A resource entry has six bytes before its offset, a record entry none: the offset of resource
// index 1 lies at 78 + 10 + 6 = 94. The index counts from 0, while the check's messages count
// records from 1.
std::size_t EntryOffsetAt(Layout layout, std::size_t index) {
    return handheld::kHeaderSize + index * EntrySize(layout) + (layout == kResources ? 6 : 0);
}

// A database named "Test" holding `records`, as the tools that write them lay it out: header,
// record list, the two pad bytes Palm::PDB writes (txt2pdbdoc writes none), the records' data.
Bytes Database(Layout layout, const std::vector<std::string>& records = {"one", "two!", "three"},
               Pad pad = kPad) {
    // The zero fill matters: it ends the name, and leaves the app info, sort info and next record
    // list unset. With no records the result is 80 bytes long, or 78 without the pad.
    Bytes bytes(handheld::kHeaderSize + records.size() * EntrySize(layout) + (pad == kPad ? 2 : 0), 0);
    PutText(bytes, 0, "Test");
    // Bit 0x0001 alone makes the check read ten-byte resource entries; the type text only tells an
    // application from a web clipping.
    PutBig16(bytes, kAttributesAt, layout == kResources ? 0x0001 : 0x0008);  // 0x0008: backup
    PutText(bytes, kTypeAt, layout == kResources ? "appl" : "DATA");
    PutText(bytes, kTypeAt + 4, "PlRn");
    PutBig16(bytes, kRecordCountAt, static_cast<std::uint32_t>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (layout == kResources) PutText(bytes, handheld::kHeaderSize + i * 10, "tSTR");
        // The offset must be written before the data is appended, while the size is still the
        // place where this record will start. An empty record therefore shares its offset with the
        // next one, and an empty last record starts exactly at the end of the file.
        PutBig32(bytes, EntryOffsetAt(layout, i), static_cast<std::uint32_t>(bytes.size()));
        bytes.insert(bytes.end(), records[i].begin(), records[i].end());
    }
    return bytes;
}

// Takes the bytes by value, as the helpers below do, so a case can alter a shared database without
// changing it for the others, and calls can be nested.
Bytes With(Bytes bytes, std::size_t at, std::uint32_t value) {
    PutBig32(bytes, at, value);
    return bytes;
}

// Needed for the record count: a 32-bit write at 76 would run over into the first list entry at
// 78.
Bytes With16(Bytes bytes, std::size_t at, std::uint32_t value) {
    PutBig16(bytes, at, value);
    return bytes;
}

// Leaves the count and the list as they were, so the check sees only a longer file.
Bytes Appended(Bytes bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes WithText(Bytes bytes, std::size_t at, const std::string& text) {
    PutText(bytes, at, text);
    return bytes;
}

// Keeps the first bytes and every offset in them, as a broken-off download would. A size larger
// than the input would add zeros instead.
Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Adds no padding, so most of these inputs are shorter than a header. Text holding NULs must come
// as a string built with its length, or it stops at the first one.
Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The start of a program debug database as lld-link writes it: the signature, then little-endian
// numbers (block size 4096, 15 blocks, the block map at block 3) that land in the header's fields.
Bytes DebugDatabase(const char* signature = "Microsoft C/C++ MSF 7.00") {
    Bytes bytes(4096, 0);
    // The literal is split before DS because D is a hex digit and would otherwise be read as part
    // of the \x1a escape.
    PutText(bytes, 0,
            std::string(signature) +
                "\r\n\x1a"
                "DS");
    // The length 13 is given because the bytes contain NULs. They begin at the attributes field,
    // which reads as 0x0010: the resource bit is clear, so this passes for a record database.
    PutText(bytes, 32, std::string("\x00\x10\x00\x00\x02\x00\x00\x00\x0f\x00\x00\x00\x5c", 13));
    // Little-endian 3 reads as 0x03000000 in the big-endian app info field, far past these 4096
    // bytes. That is the one rule that refuses the file when its signature is not recognised.
    bytes[52] = 3;
    return bytes;
}

// The start of the older debug database: its signature, then the page size and other numbers.
Bytes OlderDebugDatabase() {
    Bytes bytes(2048, 0);
    PutText(bytes, 0,
            std::string("Microsoft C/C++ program database 2.00\r\n\x1a"
                        "JG\0\0",
                        44));
    PutText(bytes, 44, std::string("\x00\x04\x00\x00\x02\x00\x0f\x00", 8));
    return bytes;
}

// The reasons of the look-alikes.
constexpr char kEmptyReason[] = "Empty, perhaps a copy cut short: copy or download it again";
constexpr char kToolsReason[] = "Not a handheld file: made by programming tools";
constexpr char kZipReason[] = "A zip archive: unpack it and install the files inside";
constexpr char kPageReason[] = "A web page, perhaps a failed download: download it again";
constexpr char kTextReason[] = "Not a handheld file: a text file";

// A number as the reasons group its digits, worked out here on its own.
std::string Grouped(std::uint32_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// Anything outside ASCII becomes a question mark, so a test of accented names must compare the
// UTF-16 text itself.
std::string Narrow(const std::u16string& text) {
    std::string narrow;
    for (const char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

// In the order of handheld::Damage: the user is told only that the file is damaged, the tests
// which rule found it.
constexpr const char* kDamageNames[] = {
    "EndsInHeader",       "NameNotEnded",  "NameEmpty",         "FurtherRecordList", "EndsInRecordList",
    "RecordInRecordList", "RecordPastEnd", "RecordsOutOfOrder", "AppInfoOutOfPlace", "SortInfoOutOfPlace"};

// A verdict in one line: a database's kind and name, the rule a damaged one broke, or the reason
// it is refused.
std::string Summary(const handheld::Verdict& verdict) {
    if (verdict.outcome == handheld::Outcome::Handheld)
        return Narrow(handheld::KindText(verdict.kind, kEnglish)) + " \"" + Narrow(verdict.name) + "\"";
    if (verdict.outcome == handheld::Outcome::NeedsBytes)
        return "needs " + std::to_string(verdict.bytesNeeded);
    if (verdict.outcome == handheld::Outcome::Damaged)
        return std::string("Damaged: ") + kDamageNames[static_cast<int>(verdict.damage)] +
               (verdict.record != 0 ? " " + std::to_string(verdict.record) : "");
    return Narrow(handheld::ReasonText(verdict, kEnglish));
}

// Checks the file as the reader does: as many bytes of it as the check asks for, each time in a
// block of exactly that size (so a read past it is an overflow the address sanitizer reports).
handheld::Verdict CheckAsAsked(const Bytes& file, std::vector<std::size_t>& asked) {
    // Starts with no bytes at all, so the first call also tests an empty block. For the
    // three-record database the calls get 0, 78 and 102 bytes, and asked ends as 78, 102.
    std::size_t count = 0;
    for (;;) {
        const Bytes given(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(count));
        const handheld::Verdict verdict = handheld::Check(given.data(), given.size(), file.size());
        if (verdict.outcome != handheld::Outcome::NeedsBytes) return verdict;
        // Each request is a total counted from the start of the file, so it must grow every time
        // and never pass the file's end.
        EXPECT_GT(verdict.bytesNeeded, count);
        EXPECT_LE(verdict.bytesNeeded, file.size());
        // The expectations above only record a failure and go on. Without this return, a request
        // that does not grow would loop forever, and one past the end would copy beyond the
        // vector.
        if (verdict.bytesNeeded <= count || verdict.bytesNeeded > file.size()) return verdict;
        asked.push_back(verdict.bytesNeeded);
        count = verdict.bytesNeeded;
    }
}

struct CheckCase {
    const char* name;
    Bytes file;
    const char* verdict;
};

// Holds nothing itself; it carries the parameter for the three groups of cases below, which all
// run through the same test.
class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, JudgesTheFileFromItsHeaderAndRecordList) {
    const CheckCase& c = GetParam();
    std::vector<std::size_t> asked;
    const handheld::Verdict verdict = CheckAsAsked(c.file, asked);
    EXPECT_EQ(Summary(verdict), c.verdict);
    // The limit of two requests also covers files refused early: an empty file or a recognised
    // signature may need fewer.
    EXPECT_EQ(verdict.size, c.file.size());
    // The header, then the record list; never the records themselves.
    EXPECT_LE(asked.size(), 2u);
    for (const std::size_t count : asked) EXPECT_LE(count, handheld::kMostBytesNeeded);
    // All of the file at once gives the same verdict.
    EXPECT_EQ(Summary(handheld::Check(c.file.data(), c.file.size(), c.file.size())), c.verdict);
}

// 116 bytes long: the list ends at 102, and the records start at 104, 107 and 111.
const Bytes kRecordDatabase = Database(kRecords);
// 122 bytes long: the list ends at 108, and the resources start at 110, 113 and 117.
const Bytes kResourceDatabase = Database(kResources);
// Where the first record's data starts, after the list of three entries and the pad.
const std::uint32_t kFirstRecord = 78 + 3 * 8 + 2;
// The first offset a record may have, 102. It holds for three eight-byte entries only, so it does
// not fit the resource database.
const std::uint32_t kListEnd = 78 + 3 * 8;

INSTANTIATE_TEST_SUITE_P(
    Accepted, CheckTest,
    testing::Values(
        CheckCase{"RecordDatabase", kRecordDatabase, "Database \"Test\""},
        CheckCase{"ResourceDatabase", kResourceDatabase, "Application \"Test\""},
        // A resource database's kind is told by its type.
        CheckCase{"WebClipping", WithText(kResourceDatabase, kTypeAt, "pqa "),
                  "Web-clipping application \"Test\""},
        CheckCase{"Library", WithText(kResourceDatabase, kTypeAt, "libr"), "Library \"Test\""},
        CheckCase{"SystemExtension", WithText(kResourceDatabase, kTypeAt, "HACK"),
                  "System extension \"Test\""},
        CheckCase{"Panel", WithText(kResourceDatabase, kTypeAt, "panl"), "Program resources \"Test\""},
        CheckCase{"TypeInOtherLetterCase", WithText(kResourceDatabase, kTypeAt, "APPL"),
                  "Program resources \"Test\""},
        // Two types the table holds, run together, name neither.
        CheckCase{"TypeAcrossTwoOfTheTable", WithText(kResourceDatabase, kTypeAt, "plli"),
                  "Program resources \"Test\""},
        // The attribute tells a resource database, not the type.
        CheckCase{"RecordDatabaseOfTypePqa", WithText(kRecordDatabase, kTypeAt, "pqa "), "Database \"Test\""},
        CheckCase{"RecordDatabaseOfTypeAppl", WithText(kRecordDatabase, kTypeAt, "appl"),
                  "Database \"Test\""},
        // Records of the most a handheld holds, the first and the last.
        CheckCase{"LargestRecords",
                  Database(kRecords, {std::string(65505, 'a'), "b", std::string(65505, 'c')}),
                  "Database \"Test\""},
        CheckCase{"ZeroRecords", Database(kRecords, {}), "Database \"Test\""},
        CheckCase{"ZeroResourcesNoPad", Database(kResources, {}, kNoPad), "Application \"Test\""},
        CheckCase{"NoPadAfterTheList", Database(kRecords, {"a", "b"}, kNoPad), "Database \"Test\""},
        CheckCase{"FirstRecordRightAfterTheList", With(kRecordDatabase, EntryOffsetAt(kRecords, 0), kListEnd),
                  "Database \"Test\""},
        CheckCase{"EmptyRecordsAndAnEmptyLastOne", Database(kResources, {"", "x", "", ""}),
                  "Application \"Test\""},
        CheckCase{"NameOf31Bytes", WithText(kRecordDatabase, 0, std::string(31, 'N')),
                  "Database \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\""},
        CheckCase{"AppInfoAndSortInfoBeforeTheFirstRecord",
                  With(With(kRecordDatabase, kAppInfoAt, kListEnd), kSortInfoAt, kFirstRecord - 1),
                  "Database \"Test\""},
        CheckCase{"AppInfoWithoutRecords", With(Appended(Database(kRecords, {}), "info"), kAppInfoAt, 80),
                  "Database \"Test\""},
        CheckCase{"BytesAppendedAfterTheLastRecord", Appended(kRecordDatabase, std::string(5000, 'x')),
                  "Database \"Test\""}),
    CaseName<CheckCase>);

INSTANTIATE_TEST_SUITE_P(
    Damaged, CheckTest,
    testing::Values(
        CheckCase{"HeaderCutShort", Cut(kRecordDatabase, 77), "Damaged: EndsInHeader"},
        // A control character in the name's 32 bytes: no text either.
        CheckCase{"NameWithNoNul", WithText(kRecordDatabase, 0, std::string(31, 'N') + "\x01"),
                  "Damaged: NameNotEnded"},
        CheckCase{"NameEmpty", WithText(kRecordDatabase, 0, std::string(4, '\0')), "Damaged: NameEmpty"},
        CheckCase{"NextRecordListSet", With(kRecordDatabase, kNextRecordListAt, 0x200),
                  "Damaged: FurtherRecordList"},
        // A record count that needs more bytes than the file has: a download cut in its list.
        CheckCase{"RecordCountPastTheEnd", With16(kRecordDatabase, kRecordCountAt, 9),
                  "Damaged: EndsInRecordList"},
        CheckCase{"ListCutShort", Cut(kResourceDatabase, 78 + 25), "Damaged: EndsInRecordList"},
        CheckCase{"EntryInsideTheHeader", With(kRecordDatabase, EntryOffsetAt(kRecords, 0), 40),
                  "Damaged: RecordInRecordList 1"},
        CheckCase{"EntryInsideTheList", With(kResourceDatabase, EntryOffsetAt(kResources, 1), 78 + 29),
                  "Damaged: RecordInRecordList 2"},
        CheckCase{"EntryPastTheEnd", With(kRecordDatabase, EntryOffsetAt(kRecords, 2), 1000),
                  "Damaged: RecordPastEnd 3"},
        CheckCase{"EntryOneBytePastTheEnd",
                  With(kRecordDatabase, EntryOffsetAt(kRecords, 2),
                       static_cast<std::uint32_t>(kRecordDatabase.size() + 1)),
                  "Damaged: RecordPastEnd 3"},
        CheckCase{"RecordsCutShort", Cut(kResourceDatabase, 78 + 30 + 2 + 3 + 2), "Damaged: RecordPastEnd 3"},
        CheckCase{"OffsetsDecrease", With(kRecordDatabase, EntryOffsetAt(kRecords, 2), kFirstRecord + 1),
                  "Damaged: RecordsOutOfOrder 3"},
        CheckCase{"AppInfoPastTheEnd", With(kRecordDatabase, kAppInfoAt, 5000), "Damaged: AppInfoOutOfPlace"},
        CheckCase{"AppInfoAtTheFirstRecord", With(kRecordDatabase, kAppInfoAt, kFirstRecord),
                  "Damaged: AppInfoOutOfPlace"},
        CheckCase{"AppInfoInsideTheHeader", With(kRecordDatabase, kAppInfoAt, 10),
                  "Damaged: AppInfoOutOfPlace"},
        CheckCase{"AppInfoAtTheEndWithoutRecords", With(Database(kRecords, {}), kAppInfoAt, 80),
                  "Damaged: AppInfoOutOfPlace"},
        CheckCase{"SortInfoPastTheEnd", With(kResourceDatabase, kSortInfoAt, 0xFFFFFFFF),
                  "Damaged: SortInfoOutOfPlace"},
        // Without its signature a debug database passes every rule but the app-info offset.
        CheckCase{"DebugDatabaseOfAnotherVersion", DebugDatabase("Microsoft C/C++ MSF 7.01"),
                  "Damaged: AppInfoOutOfPlace"},
        CheckCase{"ShortBinary", Text("Hel\x02lo"), "Damaged: EndsInHeader"},
        // Damage comes before size: a record past the end is not measured.
        CheckCase{
            "TooLargeAndPastTheEnd",
            With(Database(kRecords, {std::string(70000, 'a'), "b", "c"}), EntryOffsetAt(kRecords, 2), 900000),
            "Damaged: RecordPastEnd 3"}),
    CaseName<CheckCase>);

INSTANTIATE_TEST_SUITE_P(
    LookAlikes, CheckTest,
    testing::Values(
        CheckCase{"Empty", Bytes(), kEmptyReason}, CheckCase{"DebugDatabase", DebugDatabase(), kToolsReason},
        // The older signature's first 32 bytes are text: the signature is looked for first.
        CheckCase{"OlderDebugDatabase", OlderDebugDatabase(), kToolsReason},
        CheckCase{"Zip", Text(std::string("PK\3\4\x14\0\0\0", 8) + std::string(200, 'z')), kZipReason},
        CheckCase{"ZippedDatabaseOfTheSameName", WithText(kRecordDatabase, 0, std::string("PK\3\4", 4)),
                  kZipReason},
        CheckCase{"Doctype", Text("<!DOCTYPE html><html></html>"), kPageReason},
        CheckCase{"HtmlAfterBlanks", Text(" \t\r\n\r\n<HtMl lang=en><body>gone</body></html>"), kPageReason},
        CheckCase{"DoctypeAfterAByteOrderMark", Text("\xEF\xBB\xBF<!doctype html>"), kPageReason},
        CheckCase{"LongPageFromItsHeaderAlone", Text("<html>" + std::string(100000, 'p')), kPageReason},
        // A protein structure: lines of text, the first 32 bytes without a NUL.
        CheckCase{"ProteinStructure", Text("HEADER    HYDROLASE                               01-JAN-01\n"),
                  kTextReason},
        CheckCase{"TextOfTabsAndLines", Text("a\tb\r\nc\fd" + std::string(100, 'e')), kTextReason},
        CheckCase{"ShortText", Text("Hello"), kTextReason},
        CheckCase{"AlmostAPage", Text("<htm>"), kTextReason},
        // Letters of a code page, or of UTF-8, are text too.
        CheckCase{"TextInUtf8", Text("Caf\xC3\xA9 \xE2\x82\xAC " + std::string(40, 'x')), kTextReason},
        // A DEL is not.
        CheckCase{"TextWithADel", WithText(kRecordDatabase, 0, std::string(31, 'N') + "\x7F"),
                  "Damaged: NameNotEnded"}),
    CaseName<CheckCase>);

INSTANTIATE_TEST_SUITE_P(
    TooLarge, CheckTest,
    testing::Values(
        // A record's size is the next one's offset, or the file's end, minus its own.
        CheckCase{"FirstRecord", Database(kRecords, {std::string(65506, 'a'), "b"}),
                  "Too large for a handheld: record 1 is 65,506 bytes (at most 65,505)"},
        CheckCase{"LastRecord", Database(kRecords, {"a", "b", std::string(137347, 'c')}),
                  "Too large for a handheld: record 3 is 137,347 bytes (at most 65,505)"},
        CheckCase{"Resource", Database(kResources, {"a", std::string(190848, 'b')}),
                  "Too large for a handheld: record 2 is 190,848 bytes (at most 65,505)"},
        // The first of two too large.
        CheckCase{"TwoRecords", Database(kRecords, {"a", std::string(70000, 'b'), std::string(1000000, 'c')}),
                  "Too large for a handheld: record 2 is 70,000 bytes (at most 65,505)"},
        // Whatever follows the last record is counted in it.
        CheckCase{"BytesAfterTheLastRecord", Appended(kRecordDatabase, std::string(65501, 'x')),
                  "Too large for a handheld: record 3 is 65,506 bytes (at most 65,505)"}),
    CaseName<CheckCase>);

// The file is 102 bytes long, and its list ends at 78 + 2 * 10 = 98. One byte too few, at 77 or
// 97, repeats the same total rather than asking for the difference, and 98 bytes are enough for a
// verdict without the records.
TEST(Check, AsksForTheHeaderThenTheRecordListTheCountNames) {
    const Bytes file = Database(kResources, {"a", "b"});
    EXPECT_EQ(Summary(handheld::Check(nullptr, 0, file.size())), "needs 78");
    EXPECT_EQ(Summary(handheld::Check(file.data(), 77, file.size())), "needs 78");
    EXPECT_EQ(Summary(handheld::Check(file.data(), 78, file.size())), "needs 98");
    EXPECT_EQ(Summary(handheld::Check(file.data(), 97, file.size())), "needs 98");
    EXPECT_EQ(Summary(handheld::Check(file.data(), 98, file.size())), "Application \"Test\"");
    // A file shorter than a header is asked for whole.
    EXPECT_EQ(Summary(handheld::Check(nullptr, 0, 20)), "needs 20");
}

TEST(Check, AsksForAFullListOfResourcesAtMost) {
    Bytes header = Database(kResources, {});
    // 65535 is the largest count the two-byte field can hold, so the list would end at 655428. The
    // file size passed must be larger than that, or the check would report a list cut short
    // instead of asking.
    PutBig16(header, kRecordCountAt, 65535);
    const std::uint64_t fiftyMegabytes = 50ull << 20;
    const handheld::Verdict verdict = handheld::Check(header.data(), handheld::kHeaderSize, fiftyMegabytes);
    EXPECT_EQ(Summary(verdict), "needs " + std::to_string(handheld::kMostBytesNeeded));
    EXPECT_EQ(handheld::kMostBytesNeeded, 78u + 65535u * 10u);
}

TEST(Check, TakesNoByteBeyondTheFileSize) {
    // Bytes offered past the size the caller gave are not the file's.
    const Bytes file = Database(kRecords, {"abc"});
    EXPECT_EQ(Summary(handheld::Check(file.data(), file.size(), 70)), "Damaged: EndsInHeader");
}

TEST(Check, MeasuresTheLastRecordToTheSizeTheCallerGives) {
    // The file's own size, not the bytes read, ends the last record: a 50 MB file read by its start.
    const Bytes file = Database(kRecords, {"abc"});
    EXPECT_EQ(
        Summary(handheld::Check(file.data(), file.size(), 50ull << 20)),
        "Too large for a handheld: record 1 is " + Grouped((50u << 20) - 88u) + " bytes (at most 65,505)");
}

TEST(FromCodePage1252, ReadsTheCodePagesOwnTable) {
    const std::string bytes = "A\xe9\x80\x81\x8a\x9f\xff";
    // The bytes 80, 8a and 9f map to characters far from their own values, e9 and ff keep theirs,
    // and 81, which the code page leaves unassigned, passes through as U+0081.
    EXPECT_EQ(handheld::FromCodePage1252(bytes), std::u16string(u"A\u00e9\u20ac\u0081\u0160\u0178\u00ff"));
    // A NUL is converted like other bytes. Both strings need their explicit length, or each would
    // end after the first letter.
    EXPECT_EQ(handheld::FromCodePage1252(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(Check, ReadsTheNameAsCodePage1252) {
    // The literal's own NUL is lost in the conversion to a string; six bytes are written, and the
    // zeros already in the name field end it.
    const Bytes file = WithText(kRecordDatabase, 0, "Caf\xe9 \x80\0");
    const handheld::Verdict verdict = handheld::Check(file.data(), file.size(), file.size());
    EXPECT_EQ(verdict.name, std::u16string(u"Caf\u00e9 \u20ac"));
}

TEST(ReasonText, SaysWhatToDoAndNamesTheSystemsReasonAndNothingForADatabase) {
    handheld::Verdict verdict;
    verdict.outcome = handheld::Outcome::CannotBeRead;
    verdict.systemReason = u"Access denied.";
    EXPECT_EQ(Narrow(handheld::ReasonText(verdict, kEnglish)), "Cannot be read: Access denied.");
    verdict.outcome = handheld::Outcome::InUse;
    EXPECT_EQ(Narrow(handheld::ReasonText(verdict, kEnglish)),
              "In use by another program: close it, then press Install");
    // Every damage alike: what the user can do is the same.
    verdict.outcome = handheld::Outcome::Damaged;
    for (const handheld::Damage damage : {handheld::Damage::NameEmpty, handheld::Damage::RecordPastEnd}) {
        verdict.damage = damage;
        EXPECT_EQ(Narrow(handheld::ReasonText(verdict, kEnglish)),
                  "Damaged, perhaps a download cut short: download it again");
    }
    verdict.outcome = handheld::Outcome::TooLarge;
    verdict.record = 12;
    verdict.recordSize = 4294967295u;
    EXPECT_EQ(Narrow(handheld::ReasonText(verdict, kEnglish)),
              "Too large for a handheld: record 12 is 4,294,967,295 bytes (at most 65,505)");
    verdict.outcome = handheld::Outcome::Handheld;
    EXPECT_TRUE(handheld::ReasonText(verdict, kEnglish).empty());
}

// The same rules in other languages: their decimal mark, their digit groups, their order of the
// blanks, and the system's error named where it has no words of its own.
struct WordedCase {
    uilang::LanguageId language;
    const char16_t* size;      // of 1.5 MB
    const char16_t* tooLarge;  // record 12 of 131,072 bytes
    const char16_t* unread;    // system error 1117, without the system's words
};

TEST(Words, FollowTheLanguageOfTheTexts) {
    const WordedCase cases[] = {
        {uilang::kEnglish, u"1.5 MB",
         u"Too large for a handheld: record 12 is 131,072 bytes (at most 65,505)",
         u"Cannot be read: system error 1117"},
        {uilang::kGerman, u"1,5 MB",
         u"Zu gro\u00DF f\u00FCr ein Handheld: Datensatz 12 hat 131.072 Byte (h\u00F6chstens 65.505)",
         u"Kann nicht gelesen werden: Systemfehler 1117"},
        {uilang::kFrench, u"1,5 Mo",
         u"Trop volumineux pour un ordinateur de poche\u00A0: l\u2019enregistrement 12 fait 131\u00A0072 "
         u"octets (au plus "
         u"65\u00A0505)",
         u"Lecture impossible\u00A0: erreur syst\u00E8me 1117"},
        {uilang::kJapanese, u"1.5 MB",
         u"\u30CF\u30F3\u30C9\u30D8\u30EB\u30C9\u306B\u306F\u5927\u304D\u3059\u304E\u307E\u3059: "
         u"\u30EC\u30B3\u30FC\u30C9 12 \u306F "
         u"131,072 \u30D0\u30A4\u30C8\u3067\u3059 (\u6700\u5927 65,505 \u30D0\u30A4\u30C8)",
         u"\u8AAD\u307F\u53D6\u308C\u307E\u305B\u3093: \u30B7\u30B9\u30C6\u30E0 \u30A8\u30E9\u30FC 1117"},
    };
    for (const WordedCase& c : cases) {
        const uitext::Source texts = tabletext::Texts(c.language);
        EXPECT_EQ(handheld::SizeText(1572864, texts), c.size) << c.language;
        handheld::Verdict verdict;
        verdict.outcome = handheld::Outcome::TooLarge;
        verdict.record = 12;
        verdict.recordSize = 131072;
        EXPECT_EQ(handheld::ReasonText(verdict, texts), c.tooLarge) << c.language;
        verdict.outcome = handheld::Outcome::CannotBeRead;
        verdict.systemError = 1117;
        EXPECT_EQ(handheld::ReasonText(verdict, texts), c.unread) << c.language;
    }
}

struct SizeCase {
    const char* name;
    std::uint64_t size;
    const char* text;
};

class SizeTextTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, IsAsAListShowsIt) {
    EXPECT_EQ(Narrow(handheld::SizeText(GetParam().size, kEnglish)), GetParam().text);
}

// Kilobytes round up, so 1025 gives 2 KB. The step to megabytes depends on the byte count and not
// on the rounded figure: 1048575 still shows 1024 KB, and one byte more shows 1.0 MB. The last
// case is exactly 5.25 MB and must show 5.3, not 5.2.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextTest,
                         testing::Values(SizeCase{"Nothing", 0, "0 bytes"}, SizeCase{"OneByte", 1, "1 byte"},
                                         SizeCase{"Bytes", 1023, "1023 bytes"},
                                         SizeCase{"OneKilobyte", 1024, "1 KB"},
                                         SizeCase{"RoundedUp", 1025, "2 KB"},
                                         SizeCase{"LastKilobytes", (1 << 20) - 1, "1024 KB"},
                                         SizeCase{"OneMegabyte", 1 << 20, "1.0 MB"},
                                         SizeCase{"FiftyMegabytes", 50ull << 20, "50.0 MB"},
                                         SizeCase{"Tenths", (5ull << 20) + (1 << 20) / 4, "5.3 MB"}),
                         CaseName<SizeCase>);

}  // namespace
