// The block a later start hands its files over in: its reading as another process's data,
// its making, and how old a block the receiver still takes.
#include "app/HandoverBlock.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Files = std::vector<std::string>;

// The tick 0x0A0B0C0D as the block carries it, then the given paths' bytes.
std::string Tick(const std::string& rest) {
    // Least significant byte first, so 0x0D leads. `rest` is a std::string and keeps the NULs
    // inside it, but a plain literal passed here is cut at its first NUL; cases with NULs
    // therefore build their string with a length.
    return std::string("\x0D\x0C\x0B\x0A", 4) + rest;
}

// One block as it arrives, and the files it must give. An empty `files` stands for a refusal, so
// no case can expect a block that is taken yet names nothing.
struct UnpackCase {
    const char* name;
    std::uintptr_t tag;
    std::string bytes;
    Files files;  // empty: the block is refused
};

class Unpack : public testing::TestWithParam<UnpackCase> {};

TEST_P(Unpack, TakesOnlyAWellFormedBlock) {
    const UnpackCase& c = GetParam();
    const handover::Block block = handover::Unpack(c.tag, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(block.files, c.files);
    // The tick is compared only for a block that was taken; for a refused one the empty file list
    // is the whole answer.
    if (!c.files.empty()) {
        EXPECT_EQ(block.sentTick, 0x0A0B0C0Du);
    }
}

// With its ending NUL this path fills exactly kMostPathBytes. One more letter makes the
// PathTooLong case.
const std::string kLongest(handover::kMostPathBytes - 1, 'a');

std::string ManyFiles(std::size_t count) {
    std::string bytes;
    // Each round adds nine bytes, eight characters and a NUL. The NUL is built as a string of its
    // own because appending the literal "\0" would add nothing.
    for (std::size_t i = 0; i < count; ++i) bytes += "C:\\f.prc" + std::string(1, '\0');
    return bytes;
}

constexpr std::uintptr_t kTag = handover::kFilesTag;
// The earlier layout's tag: paths without a tick.
constexpr std::uintptr_t kEarlierTag = 0x504C4631;

// The lengths count every NUL: "C:\a b.prc" and "D:\c.pdb" take 10 + 1 + 8 + 1 = 20 bytes, so a
// changed path needs a changed length. One bad path refuses the whole block: UnendedLastPath gives
// no files although its first path is well formed. The limits are tested in pairs, the last value
// taken and the first refused.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Unpack,
    testing::Values(
        UnpackCase{"TwoPaths",
                   kTag,
                   Tick(std::string("C:\\a b.prc\0D:\\c.pdb\0", 20)),
                   {"C:\\a b.prc", "D:\\c.pdb"}},
        UnpackCase{"EightBitPath", kTag, Tick(std::string("C:\\\xe9t\xe9.prc\0", 11)), {"C:\\\xe9t\xe9.prc"}},
        UnpackCase{"AnotherTag", kTag + 1, Tick(std::string("C:\\a.prc\0", 9)), {}},
        UnpackCase{"EarlierLayout", kEarlierTag, std::string("C:\\a.prc\0", 9), {}},
        UnpackCase{"Empty", kTag, "", {}}, UnpackCase{"PartOfATick", kTag, std::string("\x0D\x0C\0", 3), {}},
        UnpackCase{"TickAlone", kTag, Tick(""), {}},
        UnpackCase{"TickAndOneNul", kTag, Tick(std::string(1, '\0')), {}},
        UnpackCase{"UnendedPath", kTag, Tick("C:\\a.prc"), {}},
        UnpackCase{"UnendedLastPath", kTag, Tick(std::string("C:\\a.prc\0C:\\b.prc", 17)), {}},
        UnpackCase{"EmptyPathBetween", kTag, Tick(std::string("C:\\a.prc\0\0C:\\b.prc\0", 19)), {}},
        UnpackCase{"EmptyPathAtTheEnd", kTag, Tick(std::string("C:\\a.prc\0\0", 10)), {}},
        UnpackCase{"LongestPath", kTag, Tick(kLongest + '\0'), {kLongest}},
        UnpackCase{"PathTooLong", kTag, Tick(kLongest + "a" + '\0'), {}},
        UnpackCase{"MostFiles", kTag, Tick(ManyFiles(handover::kMostFiles)),
                   Files(handover::kMostFiles, "C:\\f.prc")},
        UnpackCase{"TooManyFiles", kTag, Tick(ManyFiles(handover::kMostFiles + 1)), {}}),
    CaseName<UnpackCase>);

TEST(Unpack, RefusesAMissingBlockWhateverItsLength) {
    EXPECT_TRUE(handover::Unpack(kTag, nullptr, 0).files.empty());
    // Sixteen bytes would be room for a tick and a path, so a check of the length alone would go
    // on to read through the null pointer.
    EXPECT_TRUE(handover::Unpack(kTag, nullptr, 16).files.empty());
}

// Compares the exact bytes, which the round trip below cannot do: Pack and Unpack could agree
// there on a wrong layout.
TEST(Pack, PutsTheTickFirstLeastSignificantByteFirstAndEndsEveryPath) {
    const std::string block = handover::Pack(0x0A0B0C0D, {"C:\\a b.prc", "D:\\c.pdb"});
    EXPECT_EQ(block, Tick(std::string("C:\\a b.prc\0D:\\c.pdb\0", 20)));
}

TEST(Pack, UnpacksToTheSameTickAndFiles) {
    const Files files = {"C:\\Palm\\Memo App.prc", "\\\\server\\share\\x.pqa", "C:\\\xe9.pdb", kLongest};
    // Zero is a tick like any other, not a mark for "none", and the values with the top bit set
    // must come back without a change of sign or width.
    for (const std::uint32_t tick : {0u, 1u, 0x80000000u, 0xFFFFFFFFu}) {
        const std::string block = handover::Pack(tick, files);
        const handover::Block unpacked = handover::Unpack(kTag, block.data(), block.size());
        EXPECT_EQ(unpacked.sentTick, tick);
        EXPECT_EQ(unpacked.files, files);
    }
}

struct FreshCase {
    const char* name;
    std::uint32_t sent;
    std::uint32_t now;
    bool fresh;
};

class IsFresh : public testing::TestWithParam<FreshCase> {};

TEST_P(IsFresh, TakesOnlyABlockYoungerThanTheSendsLimit) {
    EXPECT_EQ(handover::IsFresh(GetParam().sent, GetParam().now), GetParam().fresh);
}

constexpr std::uint32_t kFreshest = handover::kFreshestMs;

// Ages are unsigned 32-bit differences. Across the wrap, 0x100 - 0xFFFFFF00 is 0x200, or 512 ms,
// which must still be fresh; with `now` at kFreshest the age is kFreshest + 256, too old. A block
// from the future gets a huge age: 5000 - 5001 is 0xFFFFFFFF. The limit itself is still taken, one
// millisecond more is not.
INSTANTIATE_TEST_SUITE_P(
    Ticks, IsFresh,
    testing::Values(FreshCase{"JustSent", 5000, 5000, true},
                    FreshCase{"Oldest", 5000, 5000 + kFreshest, true},
                    FreshCase{"TooOld", 5000, 5001 + kFreshest, false},
                    FreshCase{"OlderThanTheSendsLimit", 5000, 5000 + handover::kSendLimitMs, false},
                    FreshCase{"DaysOld", 5000, 5000 + 86400000u, false},
                    // The tick count wraps after 49.7 days; the age stays right across it.
                    FreshCase{"AcrossTheWrap", 0xFFFFFF00u, 0x100u, true},
                    FreshCase{"TooOldAcrossTheWrap", 0xFFFFFF00u, kFreshest, false},
                    // From later than now: made up, never sent.
                    FreshCase{"FromTheFuture", 5001, 5000, false},
                    FreshCase{"FromTheFutureAcrossTheWrap", 0x10u, 0xFFFFFFF0u, false}),
    CaseName<FreshCase>);

}  // namespace
