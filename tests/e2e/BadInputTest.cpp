// Bad input: a very long command line, oddly quoted and 8-bit file paths,
// stored values of the wrong type or length, and libraries that leave their
// texts unterminated. The program must not crash, must read and write only
// within its buffers, and must do what its rules give.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using testreg::GetRaw;

constexpr char kSettings[] = "Software\\Pelorin";
using product::kCaption;
constexpr int kUserList = 1008;
constexpr int kInstall = 1001;

std::string Repeat(const std::string& text, std::size_t length) {
    std::string repeated;
    while (repeated.size() < length) repeated += text;
    repeated.resize(length);
    return repeated;
}

std::wstring Widened(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

class BadInput : public e2e::EndToEnd {
protected:
    BadInput() {
        store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
        store.SetConduits({"MEMO"});
        testreg::SetNumber(HKEY_CURRENT_USER, kSettings, "DontAsk", 1);
    }

    // Pelorin started on this tail, and its dialog once it shows.
    HWND Open(const std::string& tail) {
        process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        return process.started() ? driver::WaitForWindow(process.id(), kCaption) : nullptr;
    }
    // Installs for a list entry; the calls made during the set-up are dropped first.
    void InstallFor(HWND dialog, int item) {
        store.TakeCalls();
        driver::SelectComboItem(dialog, kUserList, item);
        driver::Click(dialog, kInstall);
        EXPECT_EQ(process.Wait(20000), 0) << "the run ends by itself with status 0";
    }
    testreg::RawValue LastUser() const { return GetRaw(HKEY_CURRENT_USER, kSettings, "LastUser"); }

    driver::Process process;
};

TEST_F(BadInput, ATailOf32000CharactersOpensTheDialogAndIsQueuedWhole) {
    std::string tail = "C:\\Very Long Folder";
    for (int level = 0; tail.size() < 32000; ++level) tail += "\\Level " + std::to_string(level);
    tail.resize(32000 - 9);
    tail += "\\Memo.prc";

    const HWND dialog = Open(tail);
    ASSERT_NE(dialog, nullptr) << "the dialog opens";
    InstallFor(dialog, 1);
    EXPECT_EQ(store.CallsOf("INSTAIDE 106"),
              Lines{"INSTAIDE 106 user=\"Ada Lovelace\" path=\"" + tail + "\" -> 0"});
    EXPECT_EQ(store.CallsOf("INSTAIDE 103"),
              Lines{"INSTAIDE 103 user=\"Ada Lovelace\" path=\"" + tail + "\" -> 0"});
    EXPECT_EQ(LastUser(), testreg::TextValue("Ada Lovelace"));
    EXPECT_EQ(store.Actions(), Lines{"1000.1296387407=3"}) << "the user is still readied";
}

// ---- File paths: blanks, and quotes where they do not belong.

struct PathCase {
    const char* name;
    // "{file}" stands for an existing file whose name has two blanks in a row, "{dir}" for its folder.
    const char* tail;
    const char* path;  // as it reaches the library
    bool queued;
};

class OddPath : public BadInput, public testing::WithParamInterface<PathCase> {
protected:
    OddPath() : folder(teststore::MakeScratchFolder("Odd  Names")), file(folder + "\\Memo  App.prc") {
        testdb::Write(file, "Memo App");
    }
    std::string Expand(std::string text) const {
        for (const auto& [token, by] : {std::pair{"{file}", file}, std::pair{"{dir}", folder}})
            if (const std::size_t at = text.find(token); at != std::string::npos)
                text.replace(at, std::strlen(token), by);
        return text;
    }
    std::string folder;
    std::string file;
};

TEST_P(OddPath, ReachesTheLibraryAsTheQuoteRuleLeavesIt) {
    const PathCase& c = GetParam();
    const HWND dialog = Open(Expand(c.tail));
    ASSERT_NE(dialog, nullptr);
    InstallFor(dialog, 1);
    EXPECT_EQ(store.CallsOf("INSTAIDE 106"), Lines{"INSTAIDE 106 user=\"Ada Lovelace\" path=\"" +
                                                   Expand(c.path) + "\" -> " + (c.queued ? "1" : "0")});
    EXPECT_EQ(store.QueuedFiles("Ada Lovelace"), c.queued ? Lines{"Memo  App.prc"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OddPath,
    testing::Values(PathCase{"BlanksUnquoted", "{file}", "{file}", true},
                    PathCase{"TabAndBlanksBeforeTheQuotedPath", "\t  \"{file}\"", "{file}", true},
                    PathCase{"QuoteInTheMiddle", "{dir}\\Memo\"  App.prc", "{dir}\\Memo\"  App.prc", false},
                    PathCase{"DoubledQuotesAround", "\"\"{file}\"\"", "\"{file}\"", false},
                    // Taken whole these name no file; split, their one piece names the file.
                    PathCase{"QuotedThenOneMoreQuote", "\"{file}\"\"", "{file}", true},
                    PathCase{"QuotedThenABlank", "\"{file}\" ", "{file}", true},
                    PathCase{"QuotedThenAnotherArgument", "\"{file}\" /extra", "{file}\" /extra", false}),
    CaseName<PathCase>);

TEST_F(BadInput, EightBitCharactersReachTheLibraryByteForByte) {
    // A fail, not a skip: the scripts fix Wine's locale, so another code page means they did not.
    ASSERT_EQ(GetACP(), 1252u) << "the byte values here are letters in code page 1252 only "
                                  "(scripts/common.sh sets the locale that gives it under Wine)";
    const std::string renee =
        "Ren\xE9"
        "e";
    store.SetUsers({"Ada Lovelace", renee, "J\xFCrgen"});
    const std::string folder = teststore::MakeScratchFolder("Z\xFCrich");
    const std::string file = folder + "\\Caf\xE9 M\xFCller.prc";
    testdb::Write(file, "Caf\xE9 M\xFCller");

    HWND dialog = Open("\"" + file + "\"");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ComboItems(dialog, kUserList),
              (std::vector<std::wstring>{L"All", L"Ada Lovelace", L"Ren\u00e9e", L"J\u00fcrgen"}));
    InstallFor(dialog, 2);
    EXPECT_EQ(store.CallsOf("INSTAIDE 106"),
              Lines{"INSTAIDE 106 user=\"" + renee + "\" path=\"" + file + "\" -> 1"});
    EXPECT_EQ(store.QueuedFiles(renee), Lines{"Caf\xE9 M\xFCller.prc"});
    EXPECT_EQ(LastUser(), testreg::TextValue(renee));

    // The stored name is found again, the path given without quotes this time.
    dialog = Open(file);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ComboSelection(dialog, kUserList), 2);
    driver::PressKey(dialog, VK_ESCAPE);
    EXPECT_EQ(process.Wait(20000), 0);
}

// ---- "LastUser" stored with another type or near the 255-byte limit.

struct StoredCase {
    const char* name;
    DWORD type;
    std::string bytes;  // exactly as stored
    int selection;
};

const std::string kG253(253, 'g');
const std::string kG254(254, 'g');

class StoredLastUser : public BadInput, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLastUser, PreselectsWhatTheRulesRead) {
    const StoredCase& c = GetParam();
    // Names of 253 and 254 characters: the longest the list can show (it offers 255 bytes).
    store.SetUsers({"Ada", "Grace", kG253, kG254});
    testreg::SetRaw(HKEY_CURRENT_USER, kSettings, "LastUser", c.type, c.bytes.data(),
                    static_cast<DWORD>(c.bytes.size()));
    const HWND dialog = Open("C:\\Files\\Memo.prc");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ComboItems(dialog, kUserList).size(), 5u);
    EXPECT_EQ(driver::ComboSelection(dialog, kUserList), c.selection);
    driver::PressKey(dialog, VK_ESCAPE);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_EQ(LastUser().bytes, std::vector<BYTE>(c.bytes.begin(), c.bytes.end())) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredLastUser,
    testing::Values(StoredCase{"BinaryWithoutTerminator", REG_BINARY, "Grace", 2},
                    StoredCase{"MultiString_TheFirstCounts", REG_MULTI_SZ, "Grace\0Ada\0\0"s, 2},
                    StoredCase{"Text254Bytes", REG_SZ, kG253 + '\0', 3},
                    StoredCase{"Text255Bytes", REG_SZ, kG254 + '\0', 4},
                    StoredCase{"Text256Bytes_CountsAsEmpty", REG_SZ, kG254 + "g" + '\0', 0},
                    StoredCase{"Binary254BytesWithoutTerminator", REG_BINARY, kG254, 4},
                    StoredCase{"Binary256BytesWithoutTerminator_CountsAsEmpty", REG_BINARY, kG254 + "gg", 0}),
    CaseName<StoredCase>);

// ---- The installer's sources stored with another type or near the limit.

enum class Started { UnderTest, NextSource, Nothing };

struct SourceCase {
    const char* name;
    int source;  // 0: the other installer's command, 1: the desktop folder, 2: the standard command
    DWORD type;
    // "{it}" stands for the installer under test: its path in a command, its folder for the desktop folder.
    std::string pattern;
    std::size_t size;  // when not 0, filled with 'x' to this many bytes, a text's terminator counted
    Started started;
};

class StoredInstallerSource : public BadInput, public testing::WithParamInterface<SourceCase> {
protected:
    StoredInstallerSource() : underTest("Odd Value Installer"), next("Next Source Installer") {}
    e2e::InstallerCopy underTest;
    e2e::InstallerCopy next;
};

TEST_P(StoredInstallerSource, StartsWhatTheRulesRead) {
    const SourceCase& c = GetParam();
    const struct {
        HKEY root;
        const char* key;
        const char* name;
    } sources[] = {
        {HKEY_CLASSES_ROOT, "InstallBuddy.Document\\shell\\open\\command", ""},
        {HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path"},
        {HKEY_CLASSES_ROOT, "Applications\\Instapp.exe\\shell\\open\\command", ""},
    };
    const auto text = [&](int source, const e2e::InstallerCopy& installer) {
        return source == 1 ? installer.folder
                           : (source == 0 ? "\"" + installer.exe + "\" \"%1\"" : installer.exe + " %1");
    };
    std::string bytes = c.pattern;
    bytes.replace(bytes.find("{it}"), 4, c.source == 1 ? underTest.folder : underTest.exe);
    const bool terminated = c.type != REG_BINARY;
    if (c.size != 0) bytes.resize(c.size - (terminated ? 1 : 0), 'x');
    if (terminated && c.size != 0) bytes += '\0';
    const auto& s = sources[c.source];
    testreg::SetRaw(s.root, s.key, s.name, c.type, bytes.data(), static_cast<DWORD>(bytes.size()));
    if (c.source < 2) {
        const auto& n = sources[c.source + 1];
        testreg::SetText(n.root, n.key, n.name, text(c.source + 1, next));
    }

    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(store.Actions(), (Lines{"1000.1296387407=3", "1001.1296387407=3", "1002.1296387407=3"}));
    // The start that is due, or, when none is, long enough for a wrong one to show.
    (c.started == Started::NextSource ? next : underTest).Starts(1);
    const auto startsOf = [](const e2e::InstallerCopy& i) {
        return teststore::ReadLines(i.folder + "\\InstApp-started.log").size();
    };
    EXPECT_EQ(startsOf(underTest), c.started == Started::UnderTest ? 1u : 0u) << "the installer under test";
    EXPECT_EQ(startsOf(next), c.started == Started::NextSource ? 1u : 0u) << "the next source's installer";
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredInstallerSource,
    testing::Values(
        SourceCase{"OtherCommand_BinaryWithoutTerminator", 0, REG_BINARY, "\"{it}\" \"%1\"", 0,
                   Started::UnderTest},
        SourceCase{"OtherCommand_MultiString", 0, REG_MULTI_SZ, "\"{it}\" \"%1\"\0x\0\0"s, 0,
                   Started::UnderTest},
        SourceCase{"OtherCommand_Text254Bytes", 0, REG_SZ, "\"{it}\" \"%1\" ", 254, Started::UnderTest},
        SourceCase{"OtherCommand_Text255Bytes", 0, REG_SZ, "\"{it}\" \"%1\" ", 255, Started::UnderTest},
        SourceCase{"OtherCommand_Text256Bytes_CountsAsEmpty", 0, REG_SZ, "\"{it}\" \"%1\" ", 256,
                   Started::NextSource},
        SourceCase{"OtherCommand_Binary256Bytes_CountsAsEmpty", 0, REG_BINARY, "\"{it}\" \"%1\" ", 256,
                   Started::NextSource},
        SourceCase{"DesktopFolder_BinaryWithoutTerminator", 1, REG_BINARY, "{it}", 0, Started::UnderTest},
        SourceCase{"DesktopFolder_MultiString", 1, REG_MULTI_SZ, "{it}\0C:\\x\0\0"s, 0, Started::UnderTest},
        // Read whole, so no later source is asked, though no installer is in a folder of that name.
        SourceCase{"DesktopFolder_Text254Bytes_ReadSoNoOtherSource", 1, REG_SZ, "{it}", 254,
                   Started::Nothing},
        SourceCase{"DesktopFolder_Text255Bytes_ReadSoNoOtherSource", 1, REG_SZ, "{it}", 255,
                   Started::Nothing},
        SourceCase{"DesktopFolder_Text256Bytes_CountsAsEmpty", 1, REG_SZ, "{it}", 256, Started::NextSource},
        SourceCase{"StandardCommand_BinaryWithoutTerminator", 2, REG_BINARY, "{it} %1", 0,
                   Started::UnderTest},
        SourceCase{"StandardCommand_MultiString", 2, REG_MULTI_SZ, "{it} %1\0x\0\0"s, 0, Started::UnderTest},
        SourceCase{"StandardCommand_Text254Bytes", 2, REG_SZ, "{it} %1 ", 254, Started::UnderTest},
        SourceCase{"StandardCommand_Text255Bytes", 2, REG_SZ, "{it} %1 ", 255, Started::UnderTest},
        SourceCase{"StandardCommand_Text256Bytes_CountsAsEmpty", 2, REG_SZ, "{it} %1 ", 256,
                   Started::Nothing}),
    CaseName<SourceCase>);

// ---- Libraries that fill a text buffer whole, with no terminator.

TEST_F(BadInput, AUserNameFillingTheWholeBufferIsReadAsItsFirst255Bytes) {
    store.SetFailure("UserNameUnterminated", "1");
    const std::string name = Repeat("Grace", 255);
    const HWND dialog = Open("C:\\Files\\Memo.prc");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ComboItems(dialog, kUserList),
              (std::vector<std::wstring>{L"All", L"Ada Lovelace", Widened(name), L"Linus"}));
    // The list's buffer has 256 bytes and offers 255, so the filling stops short of its end.
    EXPECT_EQ(store.CallsOf("INSTAIDE 102"),
              (Lines{"INSTAIDE 102 index=0 capacity=255 -> 1 name=\"Ada Lovelace\"",
                     "INSTAIDE 102 index=1 capacity=255 -> 1 name=\"" + name + "\" terminator=no",
                     "INSTAIDE 102 index=2 capacity=255 -> 1 name=\"Linus\""}));
    InstallFor(dialog, 2);
    const std::string filled =
        "INSTAIDE 102 index=1 capacity=256 -> 1 name=\"" + Repeat("Grace", 256) + "\" terminator=no";
    EXPECT_EQ(store.CallsOf("INSTAIDE 102"), (Lines{filled, filled})) << "for the queue, then for readying";
    EXPECT_EQ(store.CallsOf("INSTAIDE 106"),
              Lines{"INSTAIDE 106 user=\"" + name + "\" path=\"C:\\Files\\Memo.prc\" -> 0"});
    EXPECT_EQ(store.CallsOf("INSTAIDE 103"),
              Lines{"INSTAIDE 103 user=\"" + name + "\" path=\"C:\\Files\\Memo.prc\" -> 0"});
    EXPECT_EQ(store.CallsOf("UserData 145"), Lines{"UserData 145 user=\"" + name + "\" -> 0 userId=0"});
    EXPECT_EQ(LastUser(), testreg::TextValue(name)) << "the name as read, 255 bytes and the terminator";
}

TEST_F(BadInput, UnterminatedNamesWhileReadyingEveryoneAreEndedInTheirBuffer) {
    store.SetFailure("UserNameUnterminated", "0,2");
    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(store.CallsOf("UserData 145"),
              (Lines{"UserData 145 user=\"" + Repeat("Ada Lovelace", 255) + "\" -> 0 userId=0",
                     "UserData 145 user=\"Grace\" -> 1 userId=1001",
                     "UserData 145 user=\"" + Repeat("Linus", 255) + "\" -> 0 userId=0"}));
    EXPECT_EQ(store.Actions(), Lines{"1001.1296387407=3"});
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
}

TEST_F(BadInput, AConduitTextFillingItsBufferIsReadAsItsEightBytes) {
    store.SetConduits({"MEMO", "AB"});
    store.SetFailure("ConduitIdUnterminated", "1");
    EXPECT_EQ(RunPelorin(""), 0);
    // 8 bytes offered to a buffer of 9: all eight are read, nothing beyond.
    Lines filled, conduitIds;
    for (int user = 0; user < 3; ++user) {
        filled.push_back("CONDMGR 10 index=0 capacity=8 -> 1 text=\"MEMOMEMO\" terminator=no");
        filled.push_back("CONDMGR 10 index=1 capacity=8 -> 1 text=\"ABABABAB\" terminator=no");
        conduitIds.push_back("CONDMGR 101 text=\"MEMOMEMO\" -> 1 conduitId=1296387407");
        conduitIds.push_back("CONDMGR 101 text=\"ABABABAB\" -> 1 conduitId=1094861122");
    }
    EXPECT_EQ(store.CallsOf("CONDMGR 10"), filled);
    EXPECT_EQ(store.CallsOf("CONDMGR 101"), conduitIds);
    // "ABABABAB" is not the number of "AB", so only MEMO is set.
    EXPECT_EQ(store.Actions(), (Lines{"1000.1296387407=3", "1001.1296387407=3", "1002.1296387407=3"}));
}

}  // namespace
