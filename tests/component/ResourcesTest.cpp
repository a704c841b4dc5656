// The resources of the built Pelorin.exe, read back from the file itself: the two dialog
// templates, the two icon groups and the version block, all in US English.
#include "res/resource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::string Hex(std::uint32_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << value;
    return out.str();
}

// UTF-16 text as readable ASCII: anything outside printable ASCII becomes \uXXXX.
std::string Printable(const std::u16string& text) {
    std::ostringstream out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out << static_cast<char>(c);
        } else {
            out << "\\u" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                << static_cast<unsigned>(c);
        }
    }
    return out.str();
}

// A template's name-or-ordinal field: an ordinal, or a string (empty when absent).
struct NameOrOrdinal {
    std::optional<std::uint16_t> ordinal;
    std::u16string text;

    bool operator==(const NameOrOrdinal& other) const {
        return ordinal == other.ordinal && text == other.text;
    }
};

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
NameOrOrdinal Text(std::u16string text) {
    return {std::nullopt, std::move(text)};
}
const NameOrOrdinal kAbsent = Text(u"");
const NameOrOrdinal kButtonClass = Ordinal(0x0080);
const NameOrOrdinal kStaticClass = Ordinal(0x0082);
const NameOrOrdinal kComboBoxClass = Ordinal(0x0085);

// Position and size in dialog units.
struct Box {
    int x, y, cx, cy;

    bool operator==(const Box& other) const {
        return x == other.x && y == other.y && cx == other.cx && cy == other.cy;
    }
};

void PrintTo(const Box& box, std::ostream* out) {
    *out << "(x " << box.x << ", y " << box.y << ", cx " << box.cx << ", cy " << box.cy << ")";
}

// A style as the template holds it, with the bits it has too many or too few.
testing::AssertionResult StyleIs(std::uint32_t actual, std::uint32_t expected) {
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "style is " << Hex(actual) << ", the table says " << Hex(expected) << " (extra bits "
           << Hex(actual & ~expected) << ", missing bits " << Hex(expected & ~actual) << ")";
}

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

    std::u16string String() {
        std::u16string text;
        for (char16_t c = static_cast<char16_t>(Word()); c != 0; c = static_cast<char16_t>(Word())) {
            text += c;
        }
        return text;
    }

    // 0x0000: absent; 0xFFFF: an ordinal follows; anything else starts a string.
    NameOrOrdinal Field() {
        const std::uint16_t first = Word();
        if (first == 0xFFFF) {
            return Ordinal(Word());
        }
        if (first == 0) {
            return kAbsent;
        }
        offset_ -= 2;
        return Text(String());
    }

    void Skip(std::size_t count) {
        Need(count);
        offset_ += count;
    }
    void AlignToDword() { offset_ = std::min(bytes_.size, (offset_ + 3) & ~std::size_t{3}); }

private:
    void Need(std::size_t count) const {
        if (count > Left()) {
            throw std::runtime_error("resource of " + std::to_string(bytes_.size) +
                                     " bytes ends while reading " + std::to_string(count) +
                                     " bytes at offset " + std::to_string(offset_));
        }
    }
    std::uint32_t Take(std::size_t count) {
        Need(count);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value |= static_cast<std::uint32_t>(bytes_.data[offset_ + i]) << (8 * i);
        }
        offset_ += count;
        return value;
    }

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

Box ReadBox(Reader& in) {
    Box box{};
    box.x = in.Short();
    box.y = in.Short();
    box.cx = in.Short();
    box.cy = in.Short();
    return box;
}

// Reads a DLGTEMPLATE or, when the second word is 0xFFFF, a DLGTEMPLATEEX.
DialogTemplate ParseDialog(ResourceBytes bytes) {
    Reader in(bytes);
    DialogTemplate dialog;
    std::uint16_t count = 0;
    {
        Reader peek(bytes);
        peek.Word();
        dialog.extended = peek.Word() == 0xFFFF;
    }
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
        in.AlignToDword();
        Control control;
        if (dialog.extended) {
            control.helpId = in.Dword();
            control.exStyle = in.Dword();
            control.style = in.Dword();
            control.box = ReadBox(in);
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
    in.AlignToDword();
    dialog.bytesLeftOver = in.Left();
    return dialog;
}

// The folder of the running test program, where the build puts Pelorin.exe too.
std::string PelorinPath() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.resize(folder.find_last_of("\\/") + 1);
    return folder + "Pelorin.exe";
}

// Pelorin.exe loaded as data, for its resources only.
class PelorinFile : public testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot load " << path_ << " (error " << GetLastError() << ")";
    }
    void TearDown() override {
        if (module_) {
            FreeLibrary(module_);
        }
    }

    // The US English resource of this type and id, or no bytes.
    // The resource in US English; a missing one fails the test, naming what was looked for.
    ResourceBytes Find(LPCSTR type, WORD id, const char* what) const {
        HRSRC info = FindResourceExA(module_, type, MAKEINTRESOURCEA(id), kUsEnglish);
        HGLOBAL loaded = info ? LoadResource(module_, info) : nullptr;
        if (!loaded) {
            ADD_FAILURE() << "no US English " << what << " " << id;
            return {};
        }
        return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module_, info)};
    }

    const std::string path_ = PelorinPath();
    HMODULE module_ = nullptr;
};

// ---- Dialogs ----

struct ExpectedControl {
    std::uint32_t id;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    Box box;
    std::uint32_t style;
};

struct ExpectedDialog {
    const char* name;
    WORD id;
    bool extended;
    std::uint32_t style;
    std::uint32_t exStyle;
    Box box;
    std::u16string caption;
    std::uint16_t pointSize;
    std::u16string typeface;
    // Only an extended template holds these three.
    std::uint16_t weight;
    std::uint8_t italic;
    std::uint8_t charset;
    std::vector<ExpectedControl> controls;
};

void PrintTo(const ExpectedDialog& dialog, std::ostream* out) {
    *out << "dialog " << dialog.id << " (" << dialog.name << ")";
}

const std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
const std::uint32_t kLabel = kChild | SS_LEFT | WS_GROUP;

const std::vector<ExpectedDialog> kDialogs = {
    {"Install",
     IDD_INSTALL,
     true,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     WS_EX_APPWINDOW,
     {0, 0, 145, 93},
     u"Pelorin 1.0.5",
     8,
     u"MS Sans Serif",
     0,
     0,
     1,
     {
         {IDC_USER_COMBO,
          kComboBoxClass,
          Text(u""),
          {7, 21, 131, 57},
          kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
         {IDC_INSTALL,
          kButtonClass,
          Text(u"Install"),
          {7, 49, 43, 14},
          kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {IDCANCEL, kButtonClass, Text(u"Cancel"), {54, 49, 41, 14}, kChild | BS_PUSHBUTTON | WS_TABSTOP},
         {IDC_SHOW_LIST,
          kButtonClass,
          Text(u"Show List"),
          {99, 49, 38, 14},
          kChild | BS_PUSHBUTTON | WS_TABSTOP},
         {IDC_WEB_LINK,
          kButtonClass,
          Text(u"\u00A9 2001 Pelorin Project        pelorin.example.org"),
          {14, 72, 117, 19},
          kChild | BS_PUSHBUTTON | BS_FLAT | BS_MULTILINE | WS_TABSTOP},
         {0xFFFFFFFF, kStaticClass, Text(u"Palm User Name:"), {7, 10, 54, 8}, kLabel},
     }},
    {"MakeDefault",
     IDD_MAKE_DEFAULT,
     false,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 186, 113},
     u"Make Default?",
     8,
     u"MS Sans Serif",
     0,
     0,
     0,
     {
         {IDC_PROMPT_YES,
          kButtonClass,
          Text(u"Yes"),
          {20, 92, 50, 14},
          kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {IDC_PROMPT_NO, kButtonClass, Text(u"No"), {115, 92, 50, 14}, kChild | BS_PUSHBUTTON | WS_TABSTOP},
         {0xFFFF, kStaticClass, Text(u"Would you like to use Pelorin as the"), {41, 7, 127, 10}, kLabel},
         {0xFFFF, kStaticClass, Text(u"default installer for PalmOS software?"), {41, 18, 127, 8}, kLabel},
         {0xFFFF, kStaticClass, Ordinal(IDI_PROMPT), {7, 7, 20, 20}, kChild | SS_ICON},
         {IDC_DONT_ASK,
          kButtonClass,
          Text(u"Do not ask again"),
          {45, 69, 70, 10},
          kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
         {0xFFFF,
          kStaticClass,
          Text(u"You can uninstall later to revert back to"),
          {41, 36, 127, 10},
          kLabel},
         {0xFFFF, kStaticClass, Text(u"the standard installer."), {41, 47, 127, 8}, kLabel},
     }},
};

class DialogResource : public PelorinFile, public testing::WithParamInterface<ExpectedDialog> {
protected:
    // The template of this case's dialog; fails the test when it is missing.
    std::optional<DialogTemplate> Load() const {
        const ResourceBytes bytes = Find(RT_DIALOG, GetParam().id, "dialog");
        if (!bytes.data) {
            return std::nullopt;
        }
        return ParseDialog(bytes);
    }
};

TEST_P(DialogResource, HeaderMatchesTheTable) {
    const ExpectedDialog& want = GetParam();
    const std::optional<DialogTemplate> dialog = Load();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->extended, want.extended) << "true: DLGTEMPLATEEX, false: DLGTEMPLATE";
    if (want.extended) {
        EXPECT_EQ(dialog->version, 1);
        EXPECT_EQ(dialog->helpId, 0u);
        EXPECT_EQ(dialog->weight, want.weight);
        EXPECT_EQ(dialog->italic, want.italic);
        EXPECT_EQ(dialog->charset, want.charset);
    }
    EXPECT_TRUE(StyleIs(dialog->style, want.style));
    EXPECT_EQ(Hex(dialog->exStyle), Hex(want.exStyle));
    EXPECT_EQ(dialog->box, want.box);
    EXPECT_EQ(dialog->menu, kAbsent);
    EXPECT_EQ(dialog->windowClass, kAbsent);
    EXPECT_EQ(dialog->caption, Text(want.caption));
    EXPECT_EQ(dialog->pointSize, want.pointSize);
    EXPECT_EQ(Printable(dialog->typeface), Printable(want.typeface));
    EXPECT_EQ(dialog->bytesLeftOver, 0u) << "bytes after the last control";
}

TEST_P(DialogResource, ControlsMatchTheTableInOrder) {
    const std::vector<ExpectedControl>& want = GetParam().controls;
    const std::optional<DialogTemplate> dialog = Load();
    ASSERT_TRUE(dialog);
    const std::vector<Control>& controls = dialog->controls;
    EXPECT_EQ(controls.size(), want.size());
    for (std::size_t i = 0; i < controls.size() && i < want.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", table id " + std::to_string(want[i].id) + " = " +
                     Hex(want[i].id));
        EXPECT_EQ(Hex(controls[i].id), Hex(want[i].id));
        EXPECT_EQ(controls[i].windowClass, want[i].windowClass);
        EXPECT_EQ(controls[i].text, want[i].text);
        EXPECT_EQ(controls[i].box, want[i].box);
        EXPECT_TRUE(StyleIs(controls[i].style, want[i].style));
        EXPECT_EQ(Hex(controls[i].exStyle), Hex(0));
        EXPECT_EQ(controls[i].creationDataSize, 0u);
        if (dialog->extended) {
            EXPECT_EQ(controls[i].helpId, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pelorin, DialogResource, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<ExpectedDialog>& info) { return info.param.name; });

// ---- Icons ----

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

void PrintTo(const IconImage& image, std::ostream* out) {
    *out << "[" << image.width << "x" << image.height << ", colour count " << image.colorCount << ", "
         << image.bitCount << " bpp]";
}

// One entry of an RT_GROUP_ICON directory.
struct GroupEntry {
    IconImage image;
    int reserved;
    int planes;
    std::uint32_t bytesInRes;
    WORD iconId;
};

struct ExpectedIconGroup {
    const char* name;
    WORD id;
    std::vector<IconImage> images;
};

void PrintTo(const ExpectedIconGroup& group, std::ostream* out) {
    *out << "icon group " << group.id << " (" << group.name << ")";
}

const std::vector<ExpectedIconGroup> kIconGroups = {
    // The three images of old, then the sizes today's Windows shows, in 32-bit colour with alpha.
    {"Program",
     IDR_MAINFRAME,
     {{32, 32, 16, 4},
      {16, 16, 16, 4},
      {16, 16, 0, 8},
      {16, 16, 0, 32},
      {20, 20, 0, 32},
      {24, 24, 0, 32},
      {32, 32, 0, 32},
      {40, 40, 0, 32},
      {48, 48, 0, 32},
      {64, 64, 0, 32},
      {256, 256, 0, 32}}},
    {"Prompt", IDI_PROMPT, {{32, 32, 16, 4}}},
};

class IconResource : public PelorinFile, public testing::WithParamInterface<ExpectedIconGroup> {
protected:
    // The group's directory: a 6-byte head (reserved, type 1, count), then 14-byte entries.
    std::vector<GroupEntry> Entries() const {
        const ResourceBytes bytes = Find(RT_GROUP_ICON, GetParam().id, "icon group");
        if (!bytes.data) {
            return {};
        }
        Reader in(bytes);
        EXPECT_EQ(in.Word(), 0u) << "reserved word";
        EXPECT_EQ(in.Word(), 1u) << "resource type (1: icon)";
        const std::uint16_t count = in.Word();
        std::vector<GroupEntry> entries;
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
            entries.push_back(entry);
        }
        EXPECT_EQ(in.Left(), 0u) << "bytes after the last entry";
        return entries;
    }
};

TEST_P(IconResource, GroupListsTheImagesInOrder) {
    std::vector<IconImage> images;
    for (const GroupEntry& entry : Entries()) {
        images.push_back(entry.image);
        EXPECT_EQ(entry.reserved, 0) << "icon " << entry.iconId;
        EXPECT_EQ(entry.planes, 1) << "icon " << entry.iconId;
    }
    EXPECT_EQ(images, GetParam().images);
}

// Vista and later read an icon image stored as PNG, which keeps the 256 px image small.
bool IsPng(const ResourceBytes& bytes) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size >= sizeof kSignature && std::memcmp(bytes.data, kSignature, sizeof kSignature) == 0;
}

// The PNG's header chunk comes first: its size, 8 bits a channel, red, green, blue and alpha.
void ExpectPngAsItsEntrySays(const ResourceBytes& bytes, const IconImage& image) {
    ASSERT_GE(bytes.size, 33u) << "a PNG image too short for its header chunk";
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{bytes.data[at]} << 24 | std::uint32_t{bytes.data[at + 1]} << 16 |
               std::uint32_t{bytes.data[at + 2]} << 8 | bytes.data[at + 3];
    };
    EXPECT_EQ(std::memcmp(bytes.data + 12, "IHDR", 4), 0);
    EXPECT_EQ(bigEndian(16), static_cast<std::uint32_t>(image.width));
    EXPECT_EQ(bigEndian(20), static_cast<std::uint32_t>(image.height));
    EXPECT_EQ(bytes.data[24], 8) << "bits a channel";
    EXPECT_EQ(bytes.data[25], 6) << "colour type (6: RGB with alpha)";
    EXPECT_EQ(image.bitCount, 32) << "the group entry of a PNG image";
}

void ExpectBitmapAsItsEntrySays(const ResourceBytes& bytes, const GroupEntry& entry) {
    BITMAPINFOHEADER header{};
    ASSERT_GE(bytes.size, sizeof header);
    std::memcpy(&header, bytes.data, sizeof header);
    ASSERT_EQ(header.biSize, sizeof header) << "not a BITMAPINFOHEADER image";
    EXPECT_EQ(header.biWidth, entry.image.width);
    EXPECT_EQ(header.biHeight, 2 * entry.image.height) << "the height covers the colour and AND masks";
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, entry.image.bitCount);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));

    // Rows of both masks are padded to whole DWORDs; images of more than 256 colours have no palette.
    const std::size_t width = static_cast<std::size_t>(header.biWidth);
    const std::size_t height = static_cast<std::size_t>(header.biHeight / 2);
    const std::size_t paletteEntries =
        header.biClrUsed != 0 ? header.biClrUsed
                              : (header.biBitCount <= 8 ? std::size_t{1} << header.biBitCount : 0);
    const std::size_t colourMask = (width * header.biBitCount + 31) / 32 * 4 * height;
    const std::size_t andMask = (width + 31) / 32 * 4 * height;
    const std::size_t entryColours =
        entry.image.bitCount > 8 ? 0
                                 : (entry.image.colorCount == 0 ? 256u : std::size_t(entry.image.colorCount));
    EXPECT_EQ(paletteEntries, entryColours);
    EXPECT_EQ(sizeof header + 4 * paletteEntries + colourMask + andMask, std::size_t{entry.bytesInRes})
        << "header, " << paletteEntries << " palette entries, " << colourMask << " colour bytes, " << andMask
        << " AND mask bytes";
}

TEST_P(IconResource, EachImageIsWhatItsEntrySays) {
    const std::vector<GroupEntry> entries = Entries();
    ASSERT_FALSE(entries.empty());
    for (const GroupEntry& entry : entries) {
        SCOPED_TRACE("icon " + std::to_string(entry.iconId));
        const ResourceBytes bytes = Find(RT_ICON, entry.iconId, "icon image");
        if (!bytes.data) return;
        EXPECT_EQ(bytes.size, entry.bytesInRes);
        if (IsPng(bytes)) {
            ExpectPngAsItsEntrySays(bytes, entry.image);
        } else {
            ExpectBitmapAsItsEntrySays(bytes, entry);
        }
        HICON icon =
            CreateIconFromResourceEx(const_cast<PBYTE>(bytes.data), static_cast<DWORD>(bytes.size), TRUE,
                                     0x00030000, entry.image.width, entry.image.height, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << "CreateIconFromResourceEx error " << GetLastError();
        ICONINFO info{};
        if (GetIconInfo(icon, &info)) {
            BITMAP colour{};
            EXPECT_NE(GetObjectA(info.hbmColor, sizeof colour, &colour), 0);
            EXPECT_EQ(colour.bmWidth, entry.image.width);
            EXPECT_EQ(colour.bmHeight, entry.image.height);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        } else {
            ADD_FAILURE() << "GetIconInfo error " << GetLastError();
        }
        DestroyIcon(icon);
    }
}

INSTANTIATE_TEST_SUITE_P(Pelorin, IconResource, testing::ValuesIn(kIconGroups),
                         [](const testing::TestParamInfo<ExpectedIconGroup>& info) {
                             return info.param.name;
                         });

// ---- Version block ----

using VersionResource = PelorinFile;

TEST_F(VersionResource, FixedInfoNamesVersion105OfAnApplication) {
    const ResourceBytes bytes = Find(RT_VERSION, VS_VERSION_INFO, "version block");
    if (!bytes.data) return;
    // VS_VERSIONINFO: length, value length, type, the key, then the DWORD-aligned fixed info.
    Reader in(bytes);
    in.Word();
    const std::uint16_t valueLength = in.Word();
    EXPECT_EQ(in.Word(), 0u) << "binary value";
    EXPECT_EQ(Printable(in.String()), "VS_VERSION_INFO");
    in.AlignToDword();
    ASSERT_EQ(valueLength, sizeof(VS_FIXEDFILEINFO));
    ASSERT_GE(in.Left(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed{};
    std::memcpy(&fixed, bytes.data + in.Offset(), sizeof fixed);
    EXPECT_EQ(Hex(fixed.dwSignature), Hex(0xFEEF04BD));
    EXPECT_EQ(Hex(fixed.dwFileVersionMS), Hex(0x00010000));
    EXPECT_EQ(Hex(fixed.dwFileVersionLS), Hex(0x00050000));
    EXPECT_EQ(Hex(fixed.dwProductVersionMS), Hex(0x00010000));
    EXPECT_EQ(Hex(fixed.dwProductVersionLS), Hex(0x00050000));
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

// The whole version block as GetFileVersionInfoA returns it, for VerQueryValueA.
class VersionInfo : public testing::Test {
protected:
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(path_.c_str(), &ignored);
        ASSERT_NE(size, 0u) << path_ << " has no version block (error " << GetLastError() << ")";
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path_.c_str(), 0, size, block_.data())) << "error " << GetLastError();
    }

    // The value at this path, or no bytes.
    ResourceBytes Query(const std::string& path) {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(block_.data(), path.c_str(), &value, &length) || !value) {
            return {};
        }
        return {static_cast<const std::uint8_t*>(value), length};
    }

    const std::string path_ = PelorinPath();
    std::vector<std::uint8_t> block_;
};

struct VersionString {
    const char* name;
    const char* value;
};

TEST_F(VersionInfo, UsEnglishStringTableHoldsTheProductFacts) {
    const VersionString table[] = {
        {"ProductName", "Pelorin"},
        {"CompanyName", "Pelorin Project"},
        {"FileVersion", "1.0.5.0"},
        {"ProductVersion", "1.0.5.0"},
    };
    for (const VersionString& row : table) {
        const ResourceBytes value = Query(std::string("\\StringFileInfo\\040904E4\\") + row.name);
        if (!value.data) {
            ADD_FAILURE() << row.name << " is missing from string table 040904E4";
            continue;
        }
        EXPECT_STREQ(reinterpret_cast<const char*>(value.data), row.value) << row.name;
    }
}

TEST_F(VersionInfo, TranslationIsUsEnglishInCodePage1252) {
    const ResourceBytes translation = Query("\\VarFileInfo\\Translation");
    ASSERT_NE(translation.data, nullptr);
    ASSERT_EQ(translation.size, 4u) << "exactly one language and code page pair";
    Reader in(translation);
    EXPECT_EQ(Hex(in.Word()), Hex(0x0409));
    EXPECT_EQ(in.Word(), 1252u);
}

}  // namespace

// ---- Manifest ----

// What the manifest built into the program tells today's systems: which of them it was made for
// (each gets its own behaviour only when listed) and that it draws itself at the system's scale.
TEST_F(PelorinFile, ManifestNamesVistaTo10AndSystemDpiAwareness) {
    const ResourceBytes bytes = Find(RT_MANIFEST, 1, "manifest");
    if (!bytes.data) return;
    const std::string manifest(reinterpret_cast<const char*>(bytes.data), bytes.size);
    const struct {
        const char* system;
        const char* id;
    } systems[] = {
        {"Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}"},
        {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    for (const auto& system : systems) {
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + system.id + "\"/>"), std::string::npos)
            << "no supportedOS entry for Windows " << system.system;
    }
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << "not aware of the system's scale";
    // Per-monitor awareness would need the dialogs to rescale themselves when moved between screens.
    EXPECT_EQ(manifest.find("dpiAwareness"), std::string::npos);
    EXPECT_EQ(manifest.find("PerMonitor"), std::string::npos);
}
