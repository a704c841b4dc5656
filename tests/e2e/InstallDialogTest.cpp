// Opening a handheld file: the install dialog, driven from outside as a user would.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <psapi.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using testreg::GetRaw;

using product::kCaption;
// These ids must match the dialog's own control numbers, since the tests find and click controls
// by them. A stale number here fails as a missing control, not at compile time. The value 2 is
// Windows' IDCANCEL.
constexpr int kUserList = 1008;
constexpr int kInstall = 1001;
constexpr int kCancel = 2;
constexpr int kShowList = 3;
constexpr int kWebLink = 1014;

// GoogleTest builds a new fixture for each test, so the scratch file, the users and the registry
// setting below are prepared afresh each time. Tests that start the program several times share
// one fixture and must reset by themselves whatever the earlier runs left.
class InstallDialog : public e2e::EndToEnd {
protected:
    // Both the folder and the file name hold a blank, so a path that loses its quoting would show
    // up in the logged calls. The order of the users fixes the list rows used throughout: row 0 is
    // All, and row n is the store's user n - 1, so row 2 is Grace with store index 1.
    InstallDialog() : folder(teststore::MakeScratchFolder("My Files")), file(folder + "\\Memo App.prc") {
        testdb::Write(file, "Memo App");
        store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
        store.SetConduits({"MEMO"});
        // With this value set the program goes straight to the install dialog; without its
        // settings key it asks "Make Default?" first, and the wait for the dialog would meet that
        // prompt.
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // Starts Pelorin on a tail and waits for its dialog.
    HWND Open(const std::string& tail) {
        // The tail goes in exactly as given, with no quotes added, so that a test can pass a
        // half-quoted or bare path.
        process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        // Searching by process id keeps a dialog of some other run from being taken for this one.
        // The null for a failed start ends the test at the caller's ASSERT_NE.
        return process.started() ? driver::WaitForWindow(process.id(), kCaption) : nullptr;
    }
    HWND OpenFile() { return Open("\"" + file + "\""); }

    // Returns the stored bytes untouched, terminator included, so "Grace" reads back as six bytes
    // and the tests compare with std::string("Grace", 6). An absent value gives nullopt, which
    // keeps "nothing stored" apart from an empty stored text.
    std::optional<std::string> LastUser() const {
        const testreg::RawValue value = GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "LastUser");
        if (!value.exists) return std::nullopt;
        return std::string(value.bytes.begin(), value.bytes.end());
    }

    // Members are initialised in the order declared, and `file` is built from `folder`, so
    // `folder` has to stay first.
    std::string folder;
    std::string file;
    driver::Process process;
};

TEST_F(InstallDialog, ListsAllThenTheUsersWithTheFocusOnTheList) {
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ComboItems(dialog, kUserList),
              (std::vector<std::wstring>{L"All", L"Ada Lovelace", L"Grace", L"Linus"}));
    // Nothing is stored as the last user yet, so the choice falls to All in row 0.
    EXPECT_EQ(driver::ComboSelection(dialog, kUserList), 0);
    EXPECT_EQ(driver::FocusedControlId(dialog), kUserList);
    EXPECT_TRUE(e2e::IsCentredInWorkArea(dialog));
    driver::Click(dialog, kCancel);
    EXPECT_EQ(process.Wait(20000), 0);
}

TEST_F(InstallDialog, KeepsAPlaceForAUserWhoseNameCannotBeFetched) {
    // The failing user is the one at store index 1, Grace, as the expectations on the rows below
    // show.
    store.SetFailure("UserName", "1");
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::wstring> items = driver::ComboItems(dialog, kUserList);
    // Four rows are still needed: dropping the nameless user would move Linus to row 2, and a
    // choice of that row would then stand for the wrong store index.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1], L"Ada Lovelace");
    // The text of this row is left open, but it must not repeat the name fetched just before it.
    EXPECT_NE(items[2], L"Ada Lovelace");
    EXPECT_EQ(items[3], L"Linus");
    driver::Click(dialog, kCancel);
    process.Wait(20000);
}

// A stored name selects a user's row only on an exact match, so "grace" falls back to All. Where
// two users share a name the later one wins: "Grace", "Ada", "Grace" gives row 3. A name of 255
// characters and an empty one fall back to row 0 even though a user of that very name is listed.
TEST_F(InstallDialog, PreselectsTheLastUser) {
    const struct {
        const char* what;
        std::vector<std::string> users;
        std::optional<std::string> lastUser;  // none: no settings key at all
        int selection;
    } cases[] = {
        {"a stored name", {"Ada Lovelace", "Grace", "Linus"}, "Grace", 2},
        {"other letter case", {"Ada Lovelace", "Grace", "Linus"}, "grace", 0},
        {"equal names: the last", {"Grace", "Ada", "Grace"}, "Grace", 3},
        {"255 characters", {"Ada", std::string(255, 'g')}, std::string(255, 'g'), 0},
        {"empty", {"Ada", ""}, "", 0},
        {"no settings key", {"Ada", "Grace"}, std::nullopt, 0},
        {"All", {"Ada", "Grace"}, "All", 0},
    };
    for (const auto& c : cases) {
        // The rounds share one registry, so each starts from cleared keys; otherwise the LastUser
        // of the round before would still be there in the cases that expect none.
        e2e::ClearProgramKeys();
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
        if (c.lastUser) testreg::SetText(HKEY_CURRENT_USER, "Software\\Pelorin", "LastUser", *c.lastUser);
        // Deleting the whole key also removes the DontAsk value written just above, which is what
        // brings the prompt up in this case.
        if (!c.lastUser) testreg::DeleteTree(HKEY_CURRENT_USER, "Software\\Pelorin");
        store.SetUsers(c.users);
        process = driver::Start("\"" + driver::PelorinExe() + "\" \"" + file + "\"");
        if (!c.lastUser) {
            // Without the settings key the prompt comes first.
            const HWND prompt = driver::WaitForWindow(process.id(), "Make Default?");
            ASSERT_NE(prompt, nullptr);
            driver::Click(prompt, 1010);
        }
        const HWND dialog = driver::WaitForWindow(process.id(), kCaption);
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(driver::ComboSelection(dialog, kUserList), c.selection) << c.what;
        // Escape leaves without installing, and the wait makes sure the process has ended before
        // the next round changes the users and the settings under it.
        driver::PressKey(dialog, VK_ESCAPE);
        EXPECT_EQ(process.Wait(20000), 0) << c.what;
    }
}

TEST_F(InstallDialog, InstallForOneUserQueuesAndReadiesOnlyThatUser) {
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    store.TakeCalls();  // the set-up's calls
    driver::SelectComboItem(dialog, kUserList, 2);
    driver::Click(dialog, kInstall);
    EXPECT_EQ(process.Wait(20000), 0);

    const Lines calls = store.TakeCalls();
    // The fixed indexes below reach calls[3], so a shorter log has to stop the test here.
    ASSERT_GE(calls.size(), 4u);
    // Row 2 of the list becomes index 1 in the store, because All takes row 0. The name is fetched
    // anew at install time.
    EXPECT_EQ(calls[0], "INSTAIDE 102 index=1 capacity=256 -> 1 name=\"Grace\"");
    EXPECT_EQ(calls[1], "INSTAIDE 106 user=\"Grace\" path=\"" + file + "\" -> 1");
    // Only the part before " -> " is compared, which leaves the result of this call open.
    EXPECT_EQ(calls[2].substr(0, calls[2].find(" -> ")), "INSTAIDE 103 user=\"Grace\" path=\"" + file + "\"");
    // Readying looks the user up by index once more, after the file has been queued.
    EXPECT_EQ(calls[3], "INSTAIDE 102 index=1 capacity=256 -> 1 name=\"Grace\"");
    EXPECT_EQ(store.QueuedFiles("Grace"), Lines{"Memo App.prc"});
    EXPECT_EQ(store.QueuedFiles("Ada Lovelace"), Lines{});
    EXPECT_EQ(store.Actions(), Lines{"1001.1296387407=3"});
    EXPECT_EQ(LastUser(), std::string("Grace", 6));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
}

// No row is picked here, since All is already selected when no last user is stored. That makes the
// test depend on the default selection as well as on the installing.
TEST_F(InstallDialog, InstallForAllQueuesForEachUserInOrderAndStoresAll) {
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    store.TakeCalls();
    driver::Click(dialog, kInstall);
    EXPECT_EQ(process.Wait(20000), 0);

    // Each call is cut before " path=", so the list holds just the users, in the order they were
    // queued for.
    Lines queuedFor;
    for (const std::string& call : store.CallsOf("INSTAIDE 106"))
        queuedFor.push_back(call.substr(0, call.find(" path=")));
    EXPECT_EQ(queuedFor, (Lines{"INSTAIDE 106 user=\"Ada Lovelace\"", "INSTAIDE 106 user=\"Grace\"",
                                "INSTAIDE 106 user=\"Linus\""}));
    for (const char* user : {"Ada Lovelace", "Grace", "Linus"})
        EXPECT_EQ(store.QueuedFiles(user), Lines{"Memo App.prc"}) << user;
    EXPECT_EQ(store.Actions(), (Lines{"1000.1296387407=3", "1001.1296387407=3", "1002.1296387407=3"}));
    // All is stored as the plain text "All", four bytes with the terminator.
    EXPECT_EQ(LastUser(), std::string("All", 4));
}

TEST_F(InstallDialog, ShowListQueuesThenStartsTheStandardInstaller) {
    // The copy is declared before the run and lives to the end of the test, because its folder
    // must exist when Pelorin starts it and its notes are read afterwards.
    e2e::InstallerCopy installer("ShowList");
    testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                     installer.folder);
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    driver::SelectComboItem(dialog, kUserList, 3);
    driver::Click(dialog, kShowList);
    EXPECT_EQ(process.Wait(20000), 0);
    // Queuing and storing the user are checked along with the start, since this button does the
    // work of Install before it hands over.
    EXPECT_EQ(store.QueuedFiles("Linus"), Lines{"Memo App.prc"});
    EXPECT_EQ(LastUser(), std::string("Linus", 6));
    EXPECT_EQ(installer.Starts().size(), 1u);
}

TEST_F(InstallDialog, CancelEscapeAndTheCloseBoxDoNothing) {
    for (const e2e::Dismissal& way : e2e::WaysToDismiss("Cancel", kCancel)) {
        const HWND dialog = OpenFile();
        ASSERT_NE(dialog, nullptr) << way.what;
        // Moving off the default row gives the program a choice it could wrongly store, so the
        // missing LastUser below means something.
        driver::SelectComboItem(dialog, kUserList, 1);
        // Empties the log of the calls that filled the list; what is taken after the dismissal can
        // then only come from the dismissal itself.
        store.TakeCalls();
        way.act(dialog);
        EXPECT_EQ(process.Wait(20000), 0) << way.what;
        EXPECT_EQ(store.TakeCalls(), Lines{}) << way.what;
        EXPECT_EQ(LastUser(), std::nullopt) << way.what;
        EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, "Software\\BackupBuddy")) << way.what;
    }
}

TEST_F(InstallDialog, EnterOnTheListPressesInstall) {
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    // Enter goes to the control with the focus, so the test proves nothing about the list unless
    // the list has it.
    ASSERT_EQ(driver::FocusedControlId(dialog), kUserList);
    driver::SelectComboItem(dialog, kUserList, 1);
    driver::PressKey(dialog, VK_RETURN);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_EQ(store.QueuedFiles("Ada Lovelace"), Lines{"Memo App.prc"});
    // "Ada Lovelace" is 12 characters, and the terminator makes 13.
    EXPECT_EQ(LastUser(), std::string("Ada Lovelace", 13));
}

TEST_F(InstallDialog, TheLinkButtonLeavesTheDialogOpenAsItWas) {
    const HWND dialog = OpenFile();
    ASSERT_NE(dialog, nullptr);
    driver::SelectComboItem(dialog, kUserList, 2);
    for (int press = 0; press < 3; ++press) {
        // SendMessage returns only when the button has handled the click, so the checks that
        // follow see the dialog after the press and not before it.
        SendMessageA(GetDlgItem(dialog, kWebLink), BM_CLICK, 0, 0);
        EXPECT_TRUE(IsWindow(dialog));
        EXPECT_EQ(driver::ComboSelection(dialog, kUserList), 2);
    }
    driver::Click(dialog, kCancel);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_EQ(LastUser(), std::nullopt);
}

// For its lifetime, the shell opens "https" addresses with the command given; the
// prefix's own browser comes back afterwards.
class HttpsOpener {
public:
    // The old command is read in the initialiser, before the body overwrites it; the other way
    // round the destructor would put back the test's own command.
    explicit HttpsOpener(const std::string& command) : saved_(GetRaw(HKEY_CLASSES_ROOT, kCommandKey, "")) {
        testreg::SetText(HKEY_CLASSES_ROOT, kCommandKey, "", command);
    }
    // Type and bytes go back raw, so an expandable command returns as expandable and not as plain
    // text.
    ~HttpsOpener() {
        testreg::SetRaw(HKEY_CLASSES_ROOT, kCommandKey, "", saved_.type, saved_.bytes.data(),
                        static_cast<DWORD>(saved_.bytes.size()));
    }
    // A second holder of the saved command would write it back a second time, perhaps over a newer
    // opener's setting, so copying is barred.
    HttpsOpener(const HttpsOpener&) = delete;
    HttpsOpener& operator=(const HttpsOpener&) = delete;

private:
    static constexpr char kCommandKey[] = "https\\shell\\open\\command";
    const testreg::RawValue saved_;
};

TEST_F(InstallDialog, TheHelpKeyAndTheLinkButtonOpenTheWebPage) {
    // A copy of the stand-in installer as the browser: it notes each start.
    const e2e::InstallerCopy browser{"Browser"};
    // Locals are destroyed in reverse order, so the earlier browser command is back in place
    // before the browser copy goes away.
    const HttpsOpener shell("\"" + browser.exe + "\" \"%1\"");
    const struct {
        const char* what;
        void (*press)(HWND dialog);
    } ways[] = {
        {"F1", [](HWND dialog) { driver::TypeKey(dialog, VK_F1); }},
        {"the link button", [](HWND dialog) { driver::Click(dialog, kWebLink); }},
        {"the link button's access key", [](HWND dialog) { driver::PressAccessKey(dialog, L'p'); }},
    };
    std::size_t opened = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const HWND dialog = OpenFile();
        ASSERT_NE(dialog, nullptr);
        way.press(dialog);
        // The browser copy's notes add up over the rounds, so the expected count grows with them:
        // 1 after F1, 2 after the button, 3 after the access key. A press that opened the page
        // twice would break the count.
        const Lines starts = browser.Starts(++opened);
        ASSERT_EQ(starts.size(), opened);
        // The + 1 keeps the closing bracket: "cmdline=[...] module=..." is cut to "cmdline=[...]".
        EXPECT_EQ(starts.back().substr(0, starts.back().find("] module=") + 1),
                  "cmdline=[\"" + browser.exe + "\" \"" + product::kWebPage + "\"]");
        EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays open";
        driver::Click(dialog, kCancel);
        EXPECT_EQ(process.Wait(20000), 0);
    }
}

// EnumWindows hands its callback a single LPARAM, so the search terms and the result travel
// together in this struct.
struct WindowsOfProcess {
    DWORD processId;
    HWND known;
    std::vector<HWND> found;
};

BOOL CALLBACK AddOtherWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowsOfProcess*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Hidden windows are passed over, because a process may own some that no user ever sees; an
    // error box would be visible.
    if (owner == search->processId && window != search->known && IsWindowVisible(window))
        search->found.push_back(window);
    // TRUE asks EnumWindows for the next window; FALSE would end the search early.
    return TRUE;
}

// The visible top-level windows of a process but one.
std::vector<HWND> OtherWindows(DWORD processId, HWND known) {
    WindowsOfProcess search{processId, known, {}};
    // EnumWindows returns after the last callback, so pointing it at a local is sound.
    EnumWindows(&AddOtherWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(InstallDialog, WhereNoBrowserStartsTheLinkButtonShowsNoErrorAndTheDialogStays) {
    const struct {
        const char* what;
        const char* command;
    } browsers[] = {
        {"a browser that is gone", "\"C:\\No Such Folder\\browser.exe\" \"%1\""},
        {"no command", ""},
    };
    for (const auto& browser : browsers) {
        SCOPED_TRACE(browser.what);
        // Built inside the loop, so each round's command is undone before the next opener saves
        // what it finds.
        const HttpsOpener shell(browser.command);
        const HWND dialog = OpenFile();
        ASSERT_NE(dialog, nullptr);
        // Sent, not posted: the click returns once the shell has given up, which an error box
        // of the shell's would hold up until someone closed it.
        DWORD_PTR answer = 0;
        EXPECT_NE(
            SendMessageTimeoutA(GetDlgItem(dialog, kWebLink), BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &answer), 0)
            << "the click has not returned: a box of the shell's waits for an answer";
        EXPECT_EQ(OtherWindows(process.id(), dialog), std::vector<HWND>{});
        EXPECT_TRUE(IsWindow(dialog));
        driver::Click(dialog, kCancel);
        EXPECT_EQ(process.Wait(20000), 0);
    }
}

// The files of the modules loaded in a process, in lower case.
std::vector<std::wstring> ModuleFiles(HANDLE process) {
    HMODULE modules[512] = {};
    DWORD bytes = 0;
    std::vector<std::wstring> files;
    // A failed listing gives an empty result, which the caller must rule out, or its loop over the
    // modules would pass without checking anything.
    if (!EnumProcessModules(process, modules, sizeof(modules), &bytes)) return files;
    // EnumProcessModules reports the bytes needed for all modules, which can be more than the
    // array holds. With 600 modules the division gives 600, and the second condition stops at 512.
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        wchar_t file[MAX_PATH] = {};
        if (GetModuleFileNameExW(process, modules[i], file, MAX_PATH) == 0) continue;
        files.push_back(CharLowerW(file));
    }
    return files;
}

TEST_F(InstallDialog, LoadsNoLibraryFromTheDocumentsFolderAndKeepsTheThemedControls) {
    // Explorer starts an opener in the document's folder, where anyone may have put a library.
    const std::string downloads = teststore::MakeScratchFolder("Downloads");
    const std::string document = downloads + "\\Memo.prc";
    std::ofstream(document) << "handheld application";
    // The planted copies take the names of two libraries the program uses, so a search that looks
    // in the current folder would find them first.
    for (const char* name : {"shell32.dll", "comctl32.dll"})
        CopyFileA((driver::BinFolder() + "\\PlantedLibrary.dll").c_str(), (downloads + "\\" + name).c_str(),
                  FALSE);
    process = driver::Start(driver::Widen("\"" + driver::PelorinExe() + "\" \"" + document + "\""),
                            driver::Widen(downloads));
    const HWND dialog = driver::WaitForWindow(process.id(), kCaption);
    ASSERT_NE(dialog, nullptr);
    // The link button loads the shell library.
    SendMessageA(GetDlgItem(dialog, kWebLink), BM_CLICK, 0, 0);

    // Taken after the click, so that libraries loaded on demand by the link button are in the list
    // too.
    const std::vector<std::wstring> modules = ModuleFiles(process.handle());
    ASSERT_FALSE(modules.empty());
    // The closing backslash limits the match to this folder and keeps out a neighbour whose name
    // merely begins the same way. The text is lowered to match what ModuleFiles returns.
    const std::wstring inDownloads = CharLowerW(driver::Widen(downloads + "\\").data());
    bool themedControls = false;
    for (const std::wstring& module : modules) {
        // rfind with position 0 can match only at the very start, so a result of 0 means the path
        // lies in the downloads folder.
        EXPECT_NE(module.rfind(inDownloads, 0), 0u) << driver::Narrow(module);
        if (module.find(L"\\winsxs\\") != std::wstring::npos &&
            module.find(L"\\comctl32.dll") != std::wstring::npos)
            themedControls = true;
    }
    EXPECT_TRUE(themedControls) << "the controls library is the side-by-side one the manifest asks for";
    for (const char* name : {"shell32.dll", "comctl32.dll"})
        EXPECT_EQ(GetFileAttributesA((downloads + "\\" + name + ".loaded").c_str()), INVALID_FILE_ATTRIBUTES)
            << name;
    driver::Click(dialog, kCancel);
    EXPECT_EQ(process.Wait(20000), 0);
}

// A closing quote is dropped only when an opening one was there: a path with just a trailing quote
// reaches the library with the quote still on it. A lone quote and an empty pair both come out as
// an empty path, and the dialog still opens and queues it.
TEST_F(InstallDialog, StripsTheQuotesAroundTheFilePath) {
    const struct {
        std::string tail;
        std::string path;  // as it reaches the library
    } cases[] = {
        {"\"" + file + "\"", file},
        {"\"" + file, file},
        {file + "\"", file + "\""},
        {file, file},
        {"\"", ""},
        {"\"\"", ""},
    };
    for (const auto& c : cases) {
        const HWND dialog = Open(c.tail);
        ASSERT_NE(dialog, nullptr) << c.tail;
        // The first round stores a last user, so the row is chosen outright to keep later rounds
        // independent of it.
        driver::SelectComboItem(dialog, kUserList, 1);
        store.TakeCalls();
        driver::Click(dialog, kInstall);
        EXPECT_EQ(process.Wait(20000), 0);
        const Lines queued = store.CallsOf("INSTAIDE 106");
        ASSERT_EQ(queued.size(), 1u) << c.tail;
        EXPECT_EQ(queued[0].substr(0, queued[0].find(" -> ")),
                  "INSTAIDE 106 user=\"Ada Lovelace\" path=\"" + c.path + "\"")
            << c.tail;
        store.TakeCalls();
    }
}

}  // namespace
