#include "app/HandoverBlock.h"

#include <cstring>

namespace handover {

namespace {

constexpr std::size_t kTickBytes = 4;

}  // namespace

Block Unpack(std::uintptr_t tag, const void* bytes, std::size_t length) {
    if (tag != kFilesTag || bytes == nullptr || length <= kTickBytes) return {};
    const auto* data = static_cast<const unsigned char*>(bytes);
    if (data[length - 1] != '\0') return {};
    Block block;
    for (std::size_t i = 0; i < kTickBytes; ++i) block.sentTick |= std::uint32_t{data[i]} << (8 * i);
    const char* text = static_cast<const char*>(bytes);
    for (std::size_t start = kTickBytes; start < length;) {
        // The last byte is a NUL, so every path ends inside the block.
        const std::size_t size = std::strlen(text + start);
        if (size == 0 || size >= kMostPathBytes || block.files.size() == kMostFiles) return {};
        block.files.emplace_back(text + start, size);
        start += size + 1;
    }
    return block;
}

std::string Pack(std::uint32_t sentTick, const std::vector<std::string>& files) {
    std::string block;
    for (std::size_t i = 0; i < kTickBytes; ++i) block += static_cast<char>((sentTick >> (8 * i)) & 0xFF);
    for (const std::string& file : files) {
        block += file;
        block += '\0';
    }
    return block;
}

bool IsFresh(std::uint32_t sentTick, std::uint32_t now) {
    // Unsigned subtraction is the age across a wrap too; a later tick is a huge age.
    return now - sentTick <= kFreshestMs;
}

}  // namespace handover
