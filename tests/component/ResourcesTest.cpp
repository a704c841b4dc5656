// The resources of the built Pelorin.exe, read back from the file itself: the two dialog
// templates, the two icon groups and the version block, all in US English.
#include "res/resource.h"
#include "tests/support/Driver.h"
#include "tests/support/ResourceParser.h"
#include "tests/support/CaseName.h"
#include "tests/support/TableTexts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace resparse;

// This works out to 0x0409: sublanguage 1 shifted left by ten bits, plus primary language 9.
const WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// A dialog template may name a standard window class by one of these fixed numbers instead of by
// text, so the tables below compare classes as ordinals.
const NameOrOrdinal kButtonClass = Ordinal(0x0080);
const NameOrOrdinal kStaticClass = Ordinal(0x0082);
const NameOrOrdinal kListBoxClass = Ordinal(0x0083);
const NameOrOrdinal kComboBoxClass = Ordinal(0x0085);

// Pelorin.exe loaded as data, for its resources only.
class PelorinFile : public testing::Test {
protected:
    void SetUp() override {
        // As a data file the program is mapped without running its code or resolving its imports,
        // so the libraries it is bound to need not be present for these tests.
        module_ = LoadLibraryExA(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot load " << path_ << " (error " << GetLastError() << ")";
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp ended in a failed ASSERT, and then there is no
        // module to free.
        if (module_) {
            FreeLibrary(module_);
        }
    }

    // The resource in US English; a missing one fails the test, naming what was looked for.
    ResourceBytes Find(LPCSTR type, WORD id, const char* what) const {
        HRSRC info = FindResourceExA(module_, type, MAKEINTRESOURCEA(id), kUsEnglish);
        HGLOBAL loaded = info ? LoadResource(module_, info) : nullptr;
        if (!loaded) {
            // An ASSERT cannot be used in a function that returns a value. The failure is recorded
            // here and an empty result handed back, so a caller must test `data` before it reads
            // anything.
            ADD_FAILURE() << "no US English " << what << " " << id;
            return {};
        }
        // Nothing is copied: the pointer leads into the mapped file and is good only until
        // TearDown frees the module. A resource locked this way needs no unlocking.
        return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module_, info)};
    }

    const std::string path_ = driver::PelorinExe();
    HMODULE module_ = nullptr;
};

// ---- Translations ----

// Texts a translation keeps as English has them: units, punctuation, and words that are the same.
struct SameAsEnglish {
    uitext::Id id;
    uilang::LanguageId language;
};
// An entry is a demand as well as an excuse: the test also fails when a listed text differs from
// English. A text that gets its own translation later has to leave this list.
constexpr SameAsEnglish kSameAsEnglish[] = {
    {uitext::Id::IDS_KIND_DATABASE, uilang::kItalian},
    {uitext::Id::IDS_KIND_APPLICATION, uilang::kFrench},
    {uitext::Id::IDS_SIZE_ONE_BYTE, uilang::kSpanish},
    {uitext::Id::IDS_SIZE_ONE_BYTE, uilang::kItalian},
    {uitext::Id::IDS_SIZE_BYTES, uilang::kSpanish},
    {uitext::Id::IDS_SIZE_KILOBYTES, uilang::kGerman},
    {uitext::Id::IDS_SIZE_KILOBYTES, uilang::kSpanish},
    {uitext::Id::IDS_SIZE_KILOBYTES, uilang::kItalian},
    {uitext::Id::IDS_SIZE_KILOBYTES, uilang::kJapanese},
    {uitext::Id::IDS_SIZE_MEGABYTES, uilang::kJapanese},
    {uitext::Id::IDS_DIGIT_GROUP_SEPARATOR, uilang::kJapanese},
    {uitext::Id::IDS_LIST_SEPARATOR, uilang::kGerman},
    {uitext::Id::IDS_LIST_SEPARATOR, uilang::kFrench},
    {uitext::Id::IDS_LIST_SEPARATOR, uilang::kSpanish},
    {uitext::Id::IDS_LIST_SEPARATOR, uilang::kItalian},
    {uitext::Id::IDS_SUMMARY_ONE_FILE, uilang::kItalian},
};

// Dialog words that are the same in a language as in English.
struct SameWord {
    const char16_t* text;
    uilang::LanguageId language;
};
// The whole label is compared, access key included, so "&No" is excused in these two languages but
// "N&o" would not be. An entry here only skips a check; it does not demand that the label be the
// same.
constexpr SameWord kSameWords[] = {{u"&No", uilang::kSpanish}, {u"&No", uilang::kItalian}};

bool SameWordAsEnglish(const std::u16string& text, uilang::LanguageId language) {
    for (const SameWord& same : kSameWords)
        if (text == same.text && language == same.language) return true;
    return false;
}

// Both the text and the language must match one entry: IDS_SIZE_BYTES is kept in Spanish, for
// instance, but not in Italian.
bool KeptAsEnglish(uitext::Id id, uilang::LanguageId language) {
    for (const SameAsEnglish& kept : kSameAsEnglish)
        if (kept.id == id && kept.language == language) return true;
    return false;
}

class Translations : public PelorinFile {
protected:
    // Resource `id` of `type` in exactly `language`: no other language stands in.
    ResourceBytes FindIn(LPCWSTR type, UINT id, uilang::LanguageId language) const {
        HRSRC info = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), language);
        HGLOBAL loaded = info ? LoadResource(module_, info) : nullptr;
        // Unlike Find, a missing resource is no failure here. The caller gets an empty result and
        // its test words the failure.
        if (!loaded) return {};
        return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module_, info)};
    }

    // Text `id` of the string table in exactly `language`; nothing where that language lacks it.
    std::optional<std::u16string> StringIn(uitext::Id id, uilang::LanguageId language) const {
        // Strings are stored in blocks of 16, numbered from 1. Text 60001, for example, would be
        // in block 60001 / 16 + 1 = 3751, at index 60001 % 16 = 1.
        const auto number = static_cast<UINT>(id);
        // Type 6 is RT_STRING. It is spelled as a number because the RT_ names are narrow in this
        // build, as Find's calls show, while FindResourceExW takes a wide one.
        const ResourceBytes block = FindIn(MAKEINTRESOURCEW(6), number / 16 + 1, language);
        if (!block.data) return std::nullopt;
        std::size_t at = 0;
        // Each entry is a 16-bit length and then that many UTF-16 units with no terminator, so an
        // entry can be reached only by stepping over the ones before it.
        for (UINT index = 0; at + 2 <= block.size; ++index) {
            std::uint16_t length = 0;
            std::memcpy(&length, block.data + at, 2);
            at += 2;
            // A length that reaches beyond the block counts as a missing text, which keeps the
            // copy below inside the resource.
            if (at + 2u * length > block.size) return std::nullopt;
            if (index == number % 16) {
                // A block has a place for all of its 16 identifiers, and length zero marks one
                // without a text. That is reported just like a block that is not there.
                if (length == 0) return std::nullopt;
                std::u16string text(length, u'\0');
                std::memcpy(text.data(), block.data + at, 2u * length);
                return text;
            }
            // The length counts UTF-16 units of two bytes each, not bytes.
            at += 2u * length;
        }
        return std::nullopt;
    }

    std::optional<DialogTemplate> DialogIn(WORD id, uilang::LanguageId language) const {
        // Type 5 is RT_DIALOG, in the wide form that FindIn takes.
        const ResourceBytes bytes = FindIn(MAKEINTRESOURCEW(5), id, language);
        if (!bytes.data) return std::nullopt;
        return ParseDialog(bytes);
    }
};

// The controls with an identifier of their own: identifier, class and style.
std::vector<std::string> Identified(const std::vector<Control>& controls) {
    std::vector<std::string> identified;
    for (const Control& control : controls) {
        // Both values are the -1 given to controls the code never addresses: 16 bits wide in a
        // classic template, 32 bits in an extended one. Dropping them lets a language split or
        // join its plain labels without upsetting the comparison.
        if (control.id == 0xFFFF || control.id == 0xFFFFFFFF) continue;
        identified.push_back(std::to_string(control.id) + " " +
                             (control.windowClass.ordinal ? Hex(*control.windowClass.ordinal)
                                                          : Printable(control.windowClass.text)) +
                             " " + Hex(control.style));
    }
    return identified;
}

TEST_F(Translations, EveryTextIsInEveryLanguageAsTheTableHasItAndTranslated) {
    for (const tabletext::Row& row : tabletext::kRows) {
        // The first column holds the English text. The columns follow the order of
        // tabletext::kLanguages, so one index serves for both the language and its text.
        const std::u16string english = row.texts[0];
        for (std::size_t column = 0; column < std::size(tabletext::kLanguages); ++column) {
            const uilang::LanguageId language = tabletext::kLanguages[column];
            SCOPED_TRACE(testing::Message()
                         << "text " << static_cast<unsigned>(row.id) << " in " << std::hex << language);
            const std::optional<std::u16string> text = StringIn(row.id, language);
            // The text is dereferenced next, so a missing one ends the whole test instead of just
            // this round.
            ASSERT_TRUE(text.has_value()) << "missing";
            EXPECT_TRUE(*text == row.texts[column]) << "not as the table has it";
            if (language != uilang::kEnglish) {
                // The two sides must agree both ways. IDS_KIND_DATABASE has to equal the English
                // in Italian, where it is listed, and has to differ from it in French, where it is
                // not.
                EXPECT_EQ(*text == english, KeptAsEnglish(row.id, language)) << "the same as English";
            }
        }
    }
}

TEST_F(Translations, EveryDialogIsInEveryLanguageWithTheSameControlsAndItsOwnWords) {
    for (const WORD id : {static_cast<WORD>(IDD_INSTALL), static_cast<WORD>(IDD_MAKE_DEFAULT)}) {
        // English is the yardstick for the other languages, so nothing can be compared without it.
        const std::optional<DialogTemplate> english = DialogIn(id, uilang::kEnglish);
        ASSERT_TRUE(english);
        // Each language beside English, with its own dialogs.
        for (const uilang::LanguageId language : tabletext::kLanguages) {
            if (language == uilang::kEnglish) continue;
            SCOPED_TRACE(testing::Message() << "dialog " << id << " in " << std::hex << language);
            const std::optional<DialogTemplate> dialog = DialogIn(id, language);
            ASSERT_TRUE(dialog) << "missing";
            // Styles are compared as hexadecimal text so that a failure shows the flags in a
            // readable form. Positions and sizes are not compared between languages.
            EXPECT_EQ(Hex(dialog->style), Hex(english->style));
            EXPECT_EQ(Hex(dialog->exStyle), Hex(english->exStyle));
            // The install dialog's caption is the program's name in every language.
            EXPECT_EQ(dialog->caption == english->caption, id == IDD_INSTALL);
            // The controls the code knows, in the same order, of the same kind; the labels may be
            // laid out otherwise (one multi-line text for two lines of English).
            EXPECT_EQ(Identified(dialog->controls), Identified(english->controls));
            for (const Control& control : dialog->controls) {
                // Words are translated; the link (the program's name and address), icons and the
                // controls the code fills stay as they are.
                if (control.text.text.empty() || control.id == IDC_WEB_LINK ||
                    SameWordAsEnglish(control.text.text, language))
                    continue;
                // Each label is held against all the English ones, not just the one at the same
                // place, because the plain labels may differ in number and order. A translated
                // label that happens to equal some other English label fails too, unless
                // kSameWords lists it.
                for (const Control& ours : english->controls)
                    EXPECT_FALSE(control.text == ours.text) << Printable(control.text.text) << " is English";
            }
        }
    }
}

// ---- Dialogs ----

struct ExpectedControl {
    // This is 32 bits wide to fit both template forms. A plain label is therefore 0xFFFFFFFF in
    // the extended install dialog and 0xFFFF in the classic one.
    std::uint32_t id;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    // Left, top, width and height in dialog units, which scale with the dialog's font, not in
    // pixels. The Install button {7, 49, 43, 14} ends at 50, four units before Cancel starts at
    // 54.
    Box box;
    std::uint32_t style;
};

struct ExpectedDialog {
    const char* name;
    WORD id;
    // This also decides how much of a row is checked: for a classic template the weight, italic
    // and charset below are never compared, so their zeros in the table mean nothing.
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

// GoogleTest finds this function through the type's namespace and uses it to show the parameter of
// a case. Without it, a failure would dump the raw bytes of the struct.
void PrintTo(const ExpectedDialog& dialog, std::ostream* out) {
    *out << "dialog " << dialog.id << " (" << dialog.name << ")";
}

const std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
// SS_LEFT is zero and adds no bit; it is there to be read. Together these are the styles that an
// LTEXT statement gives a label.
const std::uint32_t kLabel = kChild | SS_LEFT | WS_GROUP;

// The order of the controls is part of what is tested: they are compared by position, and Windows
// takes the tab order from the order in the template. A control moved in the dialog script has to
// move here as well.
const std::vector<ExpectedDialog> kDialogs = {
    {"Install",
     IDD_INSTALL,
     true,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     // Files dropped onto it join its list.
     WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 145, 228},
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
          Text(u"&Install"),
          {7, 49, 43, 14},
          kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {IDCANCEL, kButtonClass, Text(u"Cancel"), {54, 49, 41, 14}, kChild | BS_PUSHBUTTON | WS_TABSTOP},
         {IDC_SHOW_LIST,
          kButtonClass,
          Text(u"&Show List"),
          {99, 49, 38, 14},
          kChild | BS_PUSHBUTTON | WS_TABSTOP},
         {IDC_WEB_LINK,
          kButtonClass,
          Text(u"\u00A9 2001 Pelorin Project        &pelorin.example.org"),
          {14, 72, 117, 19},
          kChild | BS_PUSHBUTTON | BS_FLAT | BS_MULTILINE | WS_TABSTOP},
         {0xFFFFFFFF, kStaticClass, Text(u"Palm &User Name:"), {7, 10, 56, 8}, kLabel},
         // What the dialog is about to install, after the six controls: the list's label, with
         // its access key.
         {IDC_FILE_SUMMARY, kStaticClass, Text(u""), {7, 96, 131, 8}, kLabel | SS_ENDELLIPSIS},
         {IDC_FILE_LIST,
          kListBoxClass,
          Text(u""),
          {7, 106, 131, 115},
          kChild | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT |
              WS_VSCROLL | WS_BORDER | WS_TABSTOP},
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
          Text(u"&Yes"),
          {20, 92, 50, 14},
          kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
         {IDC_PROMPT_NO, kButtonClass, Text(u"&No"), {115, 92, 50, 14}, kChild | BS_PUSHBUTTON | WS_TABSTOP},
         {0xFFFF, kStaticClass, Text(u"Would you like to use Pelorin as the"), {41, 7, 127, 10}, kLabel},
         {0xFFFF, kStaticClass, Text(u"default installer for PalmOS software?"), {41, 18, 127, 8}, kLabel},
         {0xFFFF, kStaticClass, Ordinal(IDI_PROMPT), {7, 7, 20, 20}, kChild | SS_ICON},
         {IDC_DONT_ASK,
          kButtonClass,
          Text(u"Do not &ask again"),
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

// The parameter comes in through WithParamInterface because PelorinFile is already a
// testing::Test. TestWithParam would bring in that base a second time.
class DialogResource : public PelorinFile, public testing::WithParamInterface<ExpectedDialog> {
protected:
    // The template of this case's dialog; fails the test when it is missing.
    std::optional<DialogTemplate> Load() const {
        const ResourceBytes bytes = Find(RT_DIALOG, GetParam().id, "dialog");
        // Find has already recorded the failure, so an empty result is enough to make the test
        // stop at its own ASSERT.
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
    // The form settles which fields the template has at all, so the remaining checks make no sense
    // when it is the wrong one.
    ASSERT_EQ(dialog->extended, want.extended) << "true: DLGTEMPLATEEX, false: DLGTEMPLATE";
    // Only the extended header carries these fields. Its version is 1 by definition.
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
    // With neither a menu nor a class of its own, the dialog gets the system's standard dialog
    // class.
    EXPECT_EQ(dialog->menu, kAbsent);
    EXPECT_EQ(dialog->windowClass, kAbsent);
    EXPECT_EQ(dialog->caption, Text(want.caption));
    EXPECT_EQ(dialog->pointSize, want.pointSize);
    EXPECT_EQ(Printable(dialog->typeface), Printable(want.typeface));
    // Bytes left over would mean that the header's count of controls does not account for all of
    // the template.
    EXPECT_EQ(dialog->bytesLeftOver, 0u) << "bytes after the last control";
}

TEST_P(DialogResource, ControlsMatchTheTableInOrder) {
    const std::vector<ExpectedControl>& want = GetParam().controls;
    const std::optional<DialogTemplate> dialog = Load();
    ASSERT_TRUE(dialog);
    const std::vector<Control>& controls = dialog->controls;
    // A wrong count does not stop the test. The loop runs over the controls both lists have, so
    // its traces show where one was added or dropped.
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
        // A classic template has no help identifier for its controls, so there is nothing to
        // compare there.
        if (dialog->extended) {
            EXPECT_EQ(controls[i].helpId, 0u);
        }
    }
}

// Each TEST_P above runs once for each row of the table: two tests and two dialogs make four
// cases.
INSTANTIATE_TEST_SUITE_P(Pelorin, DialogResource, testing::ValuesIn(kDialogs), CaseName<ExpectedDialog>);

// ---- Icons ----

// Windows XP reads only bitmaps; Vista and later read PNG too, at a fraction of a bitmap's bytes.
enum class Stored { Bitmap, Png };

// A group's directory entry does not say how its image is stored. The expected form is therefore
// listed here and checked against the first bytes of the image itself.
struct ExpectedIcon {
    IconImage image;
    Stored stored;
};

struct ExpectedIconGroup {
    const char* name;
    WORD id;
    std::vector<ExpectedIcon> images;
};

void PrintTo(const ExpectedIconGroup& group, std::ostream* out) {
    *out << "icon group " << group.id << " (" << group.name << ")";
}

// An image reads width, height, colour count and bits a pixel. The count is a single byte in the
// file and cannot hold 256, so {16, 16, 0, 8} is a 256-colour image, and images of more colours
// have 0 there as well.
const std::vector<ExpectedIconGroup> kIconGroups = {
    // The three images of old, then the sizes today's Windows shows, in 32-bit colour with alpha:
    // bitmaps at the sizes XP shows, PNG at the others.
    {"Program",
     IDR_MAINFRAME,
     {{{32, 32, 16, 4}, Stored::Bitmap},
      {{16, 16, 16, 4}, Stored::Bitmap},
      {{16, 16, 0, 8}, Stored::Bitmap},
      {{16, 16, 0, 32}, Stored::Bitmap},
      {{20, 20, 0, 32}, Stored::Png},
      {{24, 24, 0, 32}, Stored::Png},
      {{32, 32, 0, 32}, Stored::Bitmap},
      {{40, 40, 0, 32}, Stored::Png},
      {{48, 48, 0, 32}, Stored::Bitmap},
      {{64, 64, 0, 32}, Stored::Png},
      {{256, 256, 0, 32}, Stored::Png}}},
    {"Prompt", IDI_PROMPT, {{{32, 32, 16, 4}, Stored::Bitmap}}},
};

class IconResource : public PelorinFile, public testing::WithParamInterface<ExpectedIconGroup> {
protected:
    // The group's directory entries; its head and length are checked on the way.
    std::vector<GroupEntry> Entries() const {
        const ResourceBytes bytes = Find(RT_GROUP_ICON, GetParam().id, "icon group");
        if (!bytes.data) {
            return {};
        }
        // The checks on the head do not stop anything: the entries are returned even when one
        // fails, so the tests still report on the images.
        const IconGroup group = ParseIconGroup(bytes);
        EXPECT_EQ(group.reserved, 0u) << "reserved word";
        EXPECT_EQ(group.type, 1u) << "resource type (1: icon)";
        EXPECT_EQ(group.bytesLeftOver, 0u) << "bytes after the last entry";
        return group.entries;
    }
};

TEST_P(IconResource, GroupListsTheImagesInOrder) {
    std::vector<IconImage> images;
    for (const GroupEntry& entry : Entries()) {
        images.push_back(entry.image);
        EXPECT_EQ(entry.reserved, 0) << "icon " << entry.iconId;
        EXPECT_EQ(entry.planes, 1) << "icon " << entry.iconId;
    }
    std::vector<IconImage> want;
    for (const ExpectedIcon& icon : GetParam().images) {
        want.push_back(icon.image);
    }
    // Comparing the whole lists checks the number of images and their order along with their
    // values.
    EXPECT_EQ(images, want);
}

bool IsPng(const ResourceBytes& bytes) {
    // A bitmap image begins with the size of its header, 40 or 0x28, so the first byte alone
    // already tells the two forms apart. The size is tested first so that memcmp stays within the
    // resource.
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size >= sizeof kSignature && std::memcmp(bytes.data, kSignature, sizeof kSignature) == 0;
}

// The PNG's header chunk comes first: its size, 8 bits a channel, red, green, blue and alpha.
void ExpectPngAsItsEntrySays(const ResourceBytes& bytes, const IconImage& image) {
    // 33 bytes are the 8 of the signature, then the header chunk: 4 of length, 4 of type, 13 of
    // data and 4 of checksum. The offsets read below all fall inside them.
    ASSERT_GE(bytes.size, 33u) << "a PNG image too short for its header chunk";
    // PNG numbers have their highest byte first, the reverse of this processor's order, so they
    // are put together byte by byte: 00 00 01 00 gives 256.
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
    // The header is copied out, not read through a cast pointer, so the code does not depend on
    // how the resource is aligned.
    std::memcpy(&header, bytes.data, sizeof header);
    // The sums below hold only for this 40-byte header, so any other kind ends the check here.
    ASSERT_EQ(header.biSize, sizeof header) << "not a BITMAPINFOHEADER image";
    EXPECT_EQ(header.biWidth, entry.image.width);
    EXPECT_EQ(header.biHeight, 2 * entry.image.height) << "the height covers the colour and AND masks";
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, entry.image.bitCount);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));

    // Rows of both masks are padded to whole DWORDs; images of more than 256 colours have no palette.
    const std::size_t width = static_cast<std::size_t>(header.biWidth);
    // This undoes the doubling: a 32-pixel icon has a biHeight of 64, and each of its two masks
    // has 32 rows.
    const std::size_t height = static_cast<std::size_t>(header.biHeight / 2);
    // A biClrUsed of zero means the full palette for the depth: 16 entries at 4 bits, 256 at 8
    // bits, and none above that.
    const std::size_t paletteEntries =
        header.biClrUsed != 0 ? header.biClrUsed
                              : (header.biBitCount <= 8 ? std::size_t{1} << header.biBitCount : 0);
    // A 16-pixel, 8-bit image has colour rows of (128 + 31) / 32 * 4 = 16 bytes, 256 in all. Its
    // AND rows need 2 bytes but are padded to 4, 64 in all. With the 40-byte header and 256
    // palette entries of 4 bytes, that makes 1384 bytes.
    const std::size_t colourMask = (width * header.biBitCount + 31) / 32 * 4 * height;
    const std::size_t andMask = (width + 31) / 32 * 4 * height;
    // The same number worked out from the directory entry, where a colour count of 0 means 256 at
    // 8 bits. Above 8 bits it is taken as no palette.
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
    // The entries and the table are read with one index below, so their lengths must agree first.
    ASSERT_EQ(entries.size(), GetParam().images.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GroupEntry& entry = entries[i];
        SCOPED_TRACE("icon " + std::to_string(entry.iconId));
        // The group is only a directory; each image is an RT_ICON resource of its own, found
        // through the identifier in its entry.
        const ResourceBytes bytes = Find(RT_ICON, entry.iconId, "icon image");
        if (!bytes.data) return;
        EXPECT_EQ(bytes.size, entry.bytesInRes);
        EXPECT_EQ(IsPng(bytes), GetParam().images[i].stored == Stored::Png)
            << entry.image.width << " px: stored as a " << (IsPng(bytes) ? "PNG" : "bitmap");
        // A failed ASSERT in either helper leaves only that helper. The loop still goes on to have
        // Windows build the icon.
        if (IsPng(bytes)) {
            ExpectPngAsItsEntrySays(bytes, entry.image);
        } else {
            ExpectBitmapAsItsEntrySays(bytes, entry);
        }
        // The last word is Windows' own: it has to accept the bytes as an icon. TRUE asks for an
        // icon, not a cursor, and 0x00030000 is the format version the function expects. The PNG
        // images pass only on a system that reads them.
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
            // GetIconInfo makes new bitmaps that belong to the caller. Destroying the icon does
            // not free them, so both are deleted here.
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        } else {
            ADD_FAILURE() << "GetIconInfo error " << GetLastError();
        }
        DestroyIcon(icon);
    }
}

INSTANTIATE_TEST_SUITE_P(Pelorin, IconResource, testing::ValuesIn(kIconGroups), CaseName<ExpectedIconGroup>);

// ---- Version block ----

using VersionResource = PelorinFile;

TEST_F(VersionResource, FixedInfoNamesVersion105OfAnApplication) {
    const ResourceBytes bytes = Find(RT_VERSION, VS_VERSION_INFO, "version block");
    if (!bytes.data) return;
    // VS_VERSIONINFO: length, value length, type, the key, then the DWORD-aligned fixed info.
    Reader in(bytes);
    // Each read moves the reader on, so the block's length is read and dropped just to reach the
    // next word.
    in.Word();
    const std::uint16_t valueLength = in.Word();
    EXPECT_EQ(in.Word(), 0u) << "binary value";
    EXPECT_EQ(Printable(in.String()), "VS_VERSION_INFO");
    // The three words take 6 bytes and the key 32 with its terminator, 38 together. The fixed info
    // starts at the next multiple of four, offset 40.
    in.AlignToDword();
    ASSERT_EQ(valueLength, sizeof(VS_FIXEDFILEINFO));
    // Both the declared length and the bytes really left are checked before the copy below relies
    // on them.
    ASSERT_GE(in.Left(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed{};
    std::memcpy(&fixed, bytes.data + in.Offset(), sizeof fixed);
    EXPECT_EQ(Hex(fixed.dwSignature), Hex(0xFEEF04BD));
    // Each half packs two 16-bit numbers, the higher one first: 0x00010000 is 1.0 and 0x00050000
    // is 5.0, which together make 1.0.5.0.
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
        // The buffer is a member because the values that Query returns point into it; it has to
        // outlive them and must not be resized in between.
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path_.c_str(), 0, size, block_.data())) << "error " << GetLastError();
    }

    // The value at this path, or no bytes.
    ResourceBytes Query(const std::string& path) {
        void* value = nullptr;
        UINT length = 0;
        // The length counts characters for a text value and bytes for a binary one, such as the
        // translation table.
        if (!VerQueryValueA(block_.data(), path.c_str(), &value, &length) || !value) {
            return {};
        }
        return {static_cast<const std::uint8_t*>(value), length};
    }

    const std::string path_ = driver::PelorinExe();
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
        // The table's name is the language and then the code page, both in hexadecimal: 0409 is US
        // English and 04E4 is 1252. The translation test below expects the same pair.
        const ResourceBytes value = Query(std::string("\\StringFileInfo\\040904E4\\") + row.name);
        if (!value.data) {
            ADD_FAILURE() << row.name << " is missing from string table 040904E4";
            // The loop goes on, so one run names all the missing strings.
            continue;
        }
        EXPECT_STREQ(reinterpret_cast<const char*>(value.data), row.value) << row.name;
    }
}

TEST_F(VersionInfo, TranslationIsUsEnglishInCodePage1252) {
    const ResourceBytes translation = Query("\\VarFileInfo\\Translation");
    ASSERT_NE(translation.data, nullptr);
    // The value is a list of pairs, each a 16-bit language and a 16-bit code page, so four bytes
    // are a single pair.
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
    // Windows takes a program's own manifest from identifier 1.
    const ResourceBytes bytes = Find(RT_MANIFEST, 1, "manifest");
    if (!bytes.data) return;
    // The resource has no terminating zero, so its size must be given to the string.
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
        // This is a search for plain text, not XML parsing. An entry with other spacing, quotes or
        // letter case would count as missing even though Windows might accept it.
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + system.id + "\"/>"), std::string::npos)
            << "no supportedOS entry for Windows " << system.system;
    }
    // Only the end of the element is matched, so its opening tag may carry a namespace attribute.
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << "not aware of the system's scale";
    // Per-monitor awareness would need the dialogs to rescale themselves when moved between screens.
    EXPECT_EQ(manifest.find("dpiAwareness"), std::string::npos);
    // This covers any value that begins with the word, such as PerMonitorV2, wherever it stands in
    // the manifest.
    EXPECT_EQ(manifest.find("PerMonitor"), std::string::npos);
}
