// Fuzzes the reading of a hand-over block, which comes from another process.
#include "app/HandoverBlock.h"

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer's input lies in a heap block of exactly its size: a read past it is reported.
    const handover::Block block = handover::Unpack(handover::kFilesTag, data, size);
    fuzz::Require(block.files.size() <= handover::kMostFiles, "the files are bounded in number");
    for (const std::string& file : block.files) {
        fuzz::Require(!file.empty(), "no file is empty");
        fuzz::Require(file.size() < handover::kMostPathBytes, "every path is bounded");
        fuzz::Require(file.find('\0') == std::string::npos, "no path holds a NUL");
    }
    if (!block.files.empty())
        fuzz::Require(handover::Pack(block.sentTick, block.files) == fuzz::Bytes(data, size),
                      "a block taken is the block its files and tick make");
    fuzz::Require(handover::Unpack(handover::kFilesTag ^ 1, data, size).files.empty(),
                  "another tag is refused");

    // The input's pieces between NULs as a list of files: packed, it unpacks to itself.
    const std::string_view input = fuzz::Bytes(data, size);
    std::vector<std::string> files;
    for (std::size_t start = 0; start < input.size() && files.size() < handover::kMostFiles;) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        const std::size_t length = std::min(end - start, handover::kMostPathBytes - 1);
        if (length > 0) files.emplace_back(input.substr(start, length));
        start = end + 1;
    }
    const std::uint32_t tick = static_cast<std::uint32_t>(size) * 2654435761u;
    const std::string packed = handover::Pack(tick, files);
    const handover::Block unpacked = handover::Unpack(handover::kFilesTag, packed.data(), packed.size());
    fuzz::Require(unpacked.files == files, "a packed list unpacks to itself");
    if (!files.empty()) fuzz::Require(unpacked.sentTick == tick, "the tick comes back");
    return 0;
}
