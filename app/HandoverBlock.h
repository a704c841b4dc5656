// The block a later start hands its files over in (WM_COPYDATA, app/Handover.h):
// the tick count at which it was sent, then the files' full ANSI paths. A plain
// rule with no platform calls, so it also builds natively for sanitizers and
// fuzzing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace handover {

// Marks a block as Pelorin's list of files, in this layout: the sent tick
// (4 bytes, least significant first), then each path ended by a NUL.
constexpr std::uintptr_t kFilesTag = 0x504C4632;  // "PLF2"
// A path the ANSI functions take is shorter; more files than Explorer hands a verb at once is no selection.
constexpr std::size_t kMostPathBytes = 32768;
constexpr std::size_t kMostFiles = 1000;
// How long a later start waits for the first to answer one block.
constexpr std::uint32_t kSendLimitMs = 2000;
// The oldest block a receiver takes. Less than the send's limit: the receiver
// still checks the files and answers after taking it, and the sender must still
// be waiting for that answer, or its files would be in two dialogs.
constexpr std::uint32_t kFreshestMs = 1500;
static_assert(kFreshestMs < kSendLimitMs, "a block is taken only while its sender waits");

struct Block {
    std::uint32_t sentTick = 0;
    std::vector<std::string> files;
};

// The block `bytes` (`length` of them, tagged `tag`) from another process,
// which is untrusted: no files when it is malformed, holds no path, or a path is
// empty or too long, or there are too many.
Block Unpack(std::uintptr_t tag, const void* bytes, std::size_t length);
// The block that carries `files`, sent at `sentTick`.
std::string Pack(std::uint32_t sentTick, const std::vector<std::string>& files);
// Whether a block sent at `sentTick` may still be taken at `now` (tick counts,
// which wrap after 49.7 days): one from before the wrap counts, one from later
// than now does not.
bool IsFresh(std::uint32_t sentTick, std::uint32_t now);

}  // namespace handover
