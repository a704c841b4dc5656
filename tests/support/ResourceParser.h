// Reads the resources of a Windows program from their bytes: dialog templates of
// either form, icon group directories, and the little-endian fields of any other,
// with readable printing of what a test compares.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace resparse {

// "0x" and eight upper-case hex digits, so styles and ids line up in messages.
std::string Hex(std::uint32_t value);
// UTF-16 text as readable ASCII: anything outside printable ASCII becomes \uXXXX.
std::string Printable(const std::u16string& text);

// A template's name-or-ordinal field: an ordinal, or a string (empty when absent).
struct NameOrOrdinal {
    std::optional<std::uint16_t> ordinal;
    std::u16string text;

    bool operator==(const NameOrOrdinal& other) const {
        return ordinal == other.ordinal && text == other.text;
    }
};
void PrintTo(const NameOrOrdinal& value, std::ostream* out);
NameOrOrdinal Ordinal(std::uint16_t ordinal);
NameOrOrdinal Text(std::u16string text);
inline const NameOrOrdinal kAbsent{};

// Position and size in dialog units.
struct Box {
    int x, y, cx, cy;

    bool operator==(const Box& other) const {
        return x == other.x && y == other.y && cx == other.cx && cy == other.cy;
    }
};
void PrintTo(const Box& box, std::ostream* out);

// A style as the template holds it, with the bits it has too many or too few.
testing::AssertionResult StyleIs(std::uint32_t actual, std::uint32_t expected);

// One resource's bytes inside the loaded file.
struct ResourceBytes {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Little-endian reading with bounds checks; a short resource throws with the offset.
class Reader {
public:
    explicit Reader(ResourceBytes bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Left() const { return bytes_.size - offset_; }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)); }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Take(2)); }
    std::uint32_t Dword() { return Take(4); }
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }
    // Up to and without its terminating NUL.
    std::u16string String();
    // 0x0000: absent; 0xFFFF: an ordinal follows; anything else starts a string.
    NameOrOrdinal Field();

    void Skip(std::size_t count);
    void AlignToDword() { offset_ = std::min(bytes_.size, (offset_ + 3) & ~std::size_t{3}); }

private:
    void Need(std::size_t count) const;
    std::uint32_t Take(std::size_t count);

    ResourceBytes bytes_;
    std::size_t offset_ = 0;
};

// One control of a template; the fields a plain template lacks stay 0.
struct Control {
    std::uint32_t helpId = 0;
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    Box box{};
    std::uint32_t id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    std::uint16_t creationDataSize = 0;
};

// A dialog template of either form; the fields a plain template lacks stay 0.
struct DialogTemplate {
    bool extended = false;
    std::uint16_t version = 0;
    std::uint32_t helpId = 0;
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    Box box{};
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    NameOrOrdinal caption;
    std::uint16_t pointSize = 0;
    std::uint16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t charset = 0;
    std::u16string typeface;
    std::vector<Control> controls;
    std::size_t bytesLeftOver = 0;
};

// A DLGTEMPLATE or, when the second word is 0xFFFF, a DLGTEMPLATEEX.
DialogTemplate ParseDialog(ResourceBytes bytes);

struct IconImage {
    int width;
    int height;
    int colorCount;  // As the group entry holds it: 0 for 256 colours.
    int bitCount;

    bool operator==(const IconImage& other) const {
        return width == other.width && height == other.height && colorCount == other.colorCount &&
               bitCount == other.bitCount;
    }
};
void PrintTo(const IconImage& image, std::ostream* out);

// One entry of an RT_GROUP_ICON directory.
struct GroupEntry {
    IconImage image;
    int reserved;
    int planes;
    std::uint32_t bytesInRes;
    WORD iconId;
};

// An RT_GROUP_ICON directory: a 6-byte head (reserved, type 1, count), then 14-byte entries.
struct IconGroup {
    std::uint16_t reserved = 0;
    std::uint16_t type = 0;
    std::vector<GroupEntry> entries;
    std::size_t bytesLeftOver = 0;
};
IconGroup ParseIconGroup(ResourceBytes bytes);

}  // namespace resparse
