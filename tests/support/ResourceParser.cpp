/*
 * Decodes dialog templates and icon group directories field by field, and formats the results for
 * test messages. The reads go through Reader, whose single offset moves forward as fields are
 * taken, so the order of the statements in the parse functions is the layout of the data. A field
 * read past the end throws from Need, which ends the parse without a result. Bytes that remain
 * after a complete parse are counted in bytesLeftOver, not treated as an error.
 */
#include "tests/support/ResourceParser.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace resparse {

// 0xAB becomes 0x000000AB.
std::string Hex(std::uint32_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << value;
    return out.str();
}

std::string Printable(const std::u16string& text) {
    std::ostringstream out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out << static_cast<char>(c);
        } else {
            // The width applies to the next output alone, so it is set for each character. A
            // character outside the 16-bit range prints as its two surrogates.
            out << "\\u" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                << static_cast<unsigned>(c);
        }
    }
    return out.str();
}

// GoogleTest finds PrintTo overloads through the namespace of the type, so they must stay in
// resparse to be used in failure messages.
void PrintTo(const NameOrOrdinal& value, std::ostream* out) {
    if (value.ordinal) {
        *out << "ordinal " << Hex(*value.ordinal);
    } else {
        *out << '"' << Printable(value.text) << '"';
    }
}

NameOrOrdinal Ordinal(std::uint16_t ordinal) {
    return {ordinal, {}};
}
// An empty text compares equal to kAbsent, as neither has an ordinal.
NameOrOrdinal Text(std::u16string text) {
    return {std::nullopt, std::move(text)};
}

void PrintTo(const Box& box, std::ostream* out) {
    *out << "(x " << box.x << ", y " << box.y << ", cx " << box.cx << ", cy " << box.cy << ")";
}

// With actual 0x5 and expected 0x6, the extra bits are 0x1 and the missing bits 0x2.
testing::AssertionResult StyleIs(std::uint32_t actual, std::uint32_t expected) {
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "style is " << Hex(actual) << ", the table says " << Hex(expected) << " (extra bits "
           << Hex(actual & ~expected) << ", missing bits " << Hex(expected & ~actual) << ")";
}

std::u16string Reader::String() {
    std::u16string text;
    // The terminator is consumed as well, leaving the offset at the next field. Without one, Word
    // throws at the end of the resource.
    for (char16_t c = static_cast<char16_t>(Word()); c != 0; c = static_cast<char16_t>(Word())) {
        text += c;
    }
    return text;
}

NameOrOrdinal Reader::Field() {
    const std::uint16_t first = Word();
    if (first == 0xFFFF) {
        return Ordinal(Word());
    }
    if (first == 0) {
        return kAbsent;
    }
    // The word just read is the first character of the string, so the offset goes back for String
    // to read it again.
    offset_ -= 2;
    return Text(String());
}

void Reader::Skip(std::size_t count) {
    Need(count);
    offset_ += count;
}

void Reader::Need(std::size_t count) const {
    // The offset never passes the size, so Left cannot wrap around. Comparing with what is left
    // also avoids adding a large count to the offset, which could overflow.
    if (count > Left()) {
        throw std::runtime_error("resource of " + std::to_string(bytes_.size) + " bytes ends while reading " +
                                 std::to_string(count) + " bytes at offset " + std::to_string(offset_));
    }
}

// Takes at most 4 bytes, the width of the result. The lowest byte comes first: 34 12 gives 0x1234.
std::uint32_t Reader::Take(std::size_t count) {
    Need(count);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(bytes_.data[offset_ + i]) << (8 * i);
    }
    offset_ += count;
    return value;
}

namespace {

// The coordinates are signed: the bytes FF FF give -1, not 65535.
Box ReadBox(Reader& in) {
    Box box{};
    box.x = in.Short();
    box.y = in.Short();
    box.cx = in.Short();
    box.cy = in.Short();
    return box;
}

}  // namespace

DialogTemplate ParseDialog(ResourceBytes bytes) {
    Reader in(bytes);
    DialogTemplate dialog;
    std::uint16_t count = 0;
    {
        // A second reader looks ahead, so the main one still stands at offset 0 for either form.
        Reader peek(bytes);
        peek.Word();
        dialog.extended = peek.Word() == 0xFFFF;
    }
    // The two forms hold the styles in opposite order: extended style first in the extended form,
    // style first in the plain one.
    if (dialog.extended) {
        dialog.version = in.Word();
        in.Word();  // The signature, known to be 0xFFFF.
        dialog.helpId = in.Dword();
        dialog.exStyle = in.Dword();
        dialog.style = in.Dword();
    } else {
        dialog.style = in.Dword();
        dialog.exStyle = in.Dword();
    }
    count = in.Word();
    dialog.box = ReadBox(in);
    dialog.menu = in.Field();
    dialog.windowClass = in.Field();
    dialog.caption = in.Field();
    // The font fields are present only with this style bit. Reading them without it would consume
    // the start of the first control.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.Word();
        if (dialog.extended) {
            dialog.weight = in.Word();
            dialog.italic = in.Byte();
            dialog.charset = in.Byte();
        }
        dialog.typeface = in.String();
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        // Controls start on 4-byte boundaries counted from the start of the resource: after a
        // field ending at offset 45, the next control is read from 48.
        in.AlignToDword();
        Control control;
        if (dialog.extended) {
            control.helpId = in.Dword();
            control.exStyle = in.Dword();
            control.style = in.Dword();
            control.box = ReadBox(in);
            // The id takes four bytes in the extended form and two in the plain one.
            control.id = in.Dword();
        } else {
            control.style = in.Dword();
            control.exStyle = in.Dword();
            control.box = ReadBox(in);
            control.id = in.Word();
        }
        control.windowClass = in.Field();
        control.text = in.Field();
        control.creationDataSize = in.Word();
        in.Skip(control.creationDataSize);
        dialog.controls.push_back(control);
    }
    // Padding up to the next boundary does not count as left over: a template ending at offset 46
    // of a 48-byte resource leaves 0.
    in.AlignToDword();
    dialog.bytesLeftOver = in.Left();
    return dialog;
}

void PrintTo(const IconImage& image, std::ostream* out) {
    *out << "[" << image.width << "x" << image.height << ", colour count " << image.colorCount << ", "
         << image.bitCount << " bpp]";
}

IconGroup ParseIconGroup(ResourceBytes bytes) {
    Reader in(bytes);
    IconGroup group;
    group.reserved = in.Word();
    group.type = in.Word();
    const std::uint16_t count = in.Word();
    // Entries follow one another without padding: the first starts at offset 6, the second at 20,
    // and a directory of two ends at 34.
    for (std::uint16_t i = 0; i < count; ++i) {
        GroupEntry entry{};
        // A byte holds a size up to 255; 0 stands for 256.
        entry.image.width = in.Byte();
        entry.image.height = in.Byte();
        if (entry.image.width == 0) entry.image.width = 256;
        if (entry.image.height == 0) entry.image.height = 256;
        entry.image.colorCount = in.Byte();
        entry.reserved = in.Byte();
        entry.planes = in.Word();
        entry.image.bitCount = in.Word();
        entry.bytesInRes = in.Dword();
        entry.iconId = in.Word();
        group.entries.push_back(entry);
    }
    group.bytesLeftOver = in.Left();
    return group;
}

}  // namespace resparse
