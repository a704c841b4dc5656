// Whether a file is a handheld database, judged from the bytes at its start and
// its size: the name and kind it has on the handheld, or why it is refused, in
// the words the install dialog shows. No platform calls, so it also builds
// natively for sanitizers and fuzzing.
#pragma once

#include "framework/UiTexts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace handheld {

// A database header: name (32 bytes), attributes, version, three dates, modification number,
// app-info and sort-info offsets, type, creator, unique-ID seed, next record list, record count.
constexpr std::size_t kHeaderSize = 78;
// The most bytes Check ever asks for: the header and a full record list of resource entries.
constexpr std::size_t kMostBytesNeeded = kHeaderSize + 65535 * 10;

// A handheld keeps each record and resource in one memory chunk of at most this many bytes.
constexpr std::uint32_t kMostRecordSize = 65505;

// What a database is, by its resource attribute and its type.
enum class Kind {
    Database,                // a record database
    Application,             // a resource database of type "appl"
    Library,                 // "libr"
    SystemExtension,         // "HACK"
    WebClippingApplication,  // "pqa "
    ProgramResources,        // a resource database of any other type: none of the launcher's programs
};

// What a file that is no handheld database is, where its first bytes tell.
enum class LookAlike { Empty, ProgramDebugDatabase, ZipArchive, WebPage, Text };

// What is wrong with a damaged database.
enum class Damage {
    EndsInHeader,        // shorter than a header
    NameNotEnded,        // no NUL within the name's 32 bytes
    NameEmpty,           // the name's first byte is its NUL
    FurtherRecordList,   // the next-record-list field is not 0
    EndsInRecordList,    // shorter than its header and record list
    RecordInRecordList,  // an entry's offset before the end of the record list
    RecordPastEnd,       // an entry's offset past the end of the file
    RecordsOutOfOrder,   // an entry's offset below the one before it
    AppInfoOutOfPlace,   // app-info offset not 0 and not from the list's end to the first record
    SortInfoOutOfPlace,  // sort-info offset, by the same rule
};

enum class Outcome {
    Handheld,      // a handheld database: name, kind
    NeedsBytes,    // Check was given fewer bytes than it needs: bytesNeeded
    NotHandheld,   // a known other kind of file: lookAlike
    Damaged,       // damage (and record, for the record damages)
    TooLarge,      // a record larger than kMostRecordSize: record, recordSize
    CannotBeRead,  // the file could not be opened or read: systemReason (CheckFile only)
    InUse,         // another program holds it open and lets no one read it (CheckFile only)
};

// One file's verdict. Only the fields its outcome names mean anything.
struct Verdict {
    Outcome outcome = Outcome::NeedsBytes;
    std::uint64_t size = 0;  // the file's size in bytes; 0 where it cannot be read
    std::u16string name;     // the database name, its bytes read as code page 1252
    Kind kind = Kind::Database;
    std::size_t bytesNeeded = 0;  // bytes from the file's start
    LookAlike lookAlike = LookAlike::Empty;
    Damage damage = Damage::EndsInHeader;
    std::size_t record = 0;         // the entry at fault, counted from 1
    std::uint32_t recordSize = 0;   // its size, for TooLarge
    std::u16string systemReason;    // the system's message, as it words it; empty where it has none
    std::uint32_t systemError = 0;  // the system's error code, named where it has no message
};

// Judges a file of `fileSize` bytes from the first `count` bytes of it. Reads no byte of `bytes`
// at or past `count` (nor past fileSize). Given fewer bytes than the verdict needs, it answers
// NeedsBytes with a bytesNeeded above `count` and at most kMostBytesNeeded and fileSize: the
// header first, then the header and the record list its count asks for.
Verdict Check(const unsigned char* bytes, std::size_t count, std::uint64_t fileSize);

// Bytes of code page 1252 as 16-bit text, by the code page's fixed table (not the system's code
// page): 0x80 to 0x9F are its letters and signs, the five it leaves unassigned map to the same
// code, as Windows maps them; every other byte is the character of that code.
std::u16string FromCodePage1252(std::string_view bytes);

// "Database", "Application", "Library" and so on, in the language of `texts`.
std::u16string KindText(Kind kind, const uitext::Source& texts);

// Why a file is refused and what the user can do, in words for anyone: "Not a handheld file: made
// by programming tools", "Damaged, perhaps a download cut short: download it again", "Cannot be
// read: " and the system's reason. Empty for a handheld database and for NeedsBytes.
std::u16string ReasonText(const Verdict& verdict, const uitext::Source& texts);

// A file size as a list shows it: "1 byte", "900 bytes", "12 KB" (kilobytes rounded up), "50.0 MB",
// with the decimal mark of the language of `texts` ("50,0 MB").
std::u16string SizeText(std::uint64_t size, const uitext::Source& texts);

}  // namespace handheld
