// Fuzzes the check of a file's start. The input is the whole file. Its seeds are files Debian's
// tools wrote (tests/make-handheld-files.sh; the debug database cut to its first 512 bytes).
#include "hotsync/HandheldFile.h"

#include <vector>

#include "FuzzSupport.h"
#include "tests/support/TableTexts.h"

namespace {

// The texts the rules word things with, in English.
const uitext::Source kEnglish = tabletext::Texts();

using Bytes = std::vector<unsigned char>;

// Checks the first `count` bytes, handed over in a heap block of exactly that size, so a read
// past them is an overflow the sanitizer reports.
handheld::Verdict CheckStart(const Bytes& file, std::size_t count, std::uint64_t fileSize) {
    const Bytes given(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(count));
    return handheld::Check(given.data(), given.size(), fileSize);
}

// As the reader does: as many bytes as the check asks for until it has a verdict.
handheld::Verdict CheckAsAsked(const Bytes& file, std::uint64_t fileSize) {
    std::size_t count = 0;
    for (int round = 0;; ++round) {
        const handheld::Verdict verdict = CheckStart(file, count, fileSize);
        if (verdict.outcome != handheld::Outcome::NeedsBytes) return verdict;
        fuzz::Require(round < 2, "the header, then the record list, then a verdict");
        fuzz::Require(verdict.bytesNeeded > count, "asks for more than it was given");
        fuzz::Require(verdict.bytesNeeded <= fileSize, "asks for no byte past the end");
        // Of a longer file, only what its start (a valid database here) holds.
        fuzz::Require(verdict.bytesNeeded <= file.size(), "asks for no byte past the start it judges");
        fuzz::Require(verdict.bytesNeeded <= handheld::kMostBytesNeeded,
                      "asks for the header and list at most");
        count = verdict.bytesNeeded;
    }
}

bool SameDatabase(const handheld::Verdict& a, const handheld::Verdict& b) {
    return a.outcome == handheld::Outcome::Handheld && b.outcome == handheld::Outcome::Handheld &&
           a.name == b.name && a.kind == b.kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes file(data, data + size);
    const handheld::Verdict verdict = CheckAsAsked(file, size);
    fuzz::Require(verdict.size == size, "the verdict keeps the file's size");
    const handheld::Verdict whole = CheckStart(file, size, size);
    fuzz::Require(whole.outcome == verdict.outcome && whole.name == verdict.name &&
                      handheld::ReasonText(whole, kEnglish) == handheld::ReasonText(verdict, kEnglish),
                  "the whole file at once gives the same verdict");

    if (verdict.outcome != handheld::Outcome::Handheld) {
        fuzz::Require(!handheld::ReasonText(verdict, kEnglish).empty(), "a refused file has its reason");
        return 0;
    }
    fuzz::Require(handheld::ReasonText(verdict, kEnglish).empty(), "a database has no reason");
    fuzz::Require(!verdict.name.empty() && verdict.name.size() < 32, "a name within its 32 bytes");
    fuzz::Require(verdict.name.find(u'\0') == std::u16string::npos, "a name up to its NUL");

    // A valid database stays valid when bytes are appended, whatever they are, unless they make
    // its last record too large for a handheld, which is then all that is wrong.
    const std::size_t records = static_cast<std::size_t>(file[76] << 8 | file[77]);
    const auto validOrLastTooLarge = [&](const handheld::Verdict& longer) {
        if (records == 0 || longer.outcome != handheld::Outcome::TooLarge)
            return SameDatabase(verdict, longer);
        return longer.record == records && longer.recordSize > handheld::kMostRecordSize;
    };
    Bytes longer = file;
    longer.insert(longer.end(), file.rbegin(), file.rend());
    longer.push_back(0xFF);
    fuzz::Require(validOrLastTooLarge(CheckAsAsked(longer, longer.size())), "valid with bytes appended");
    // Those bytes are never read: the start alone tells, however long the file is.
    const handheld::Verdict huge = CheckAsAsked(file, size + (std::uint64_t{1} << 32));
    fuzz::Require(validOrLastTooLarge(huge) && (records == 0 || huge.outcome == handheld::Outcome::TooLarge),
                  "valid with the rest of a long file unread, or its last record too large");
    return 0;
}
