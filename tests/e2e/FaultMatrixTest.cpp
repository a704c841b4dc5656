// The fault matrix: keys that refuse writing or reading, sync libraries that fail or
// report nothing, and a standard installer that cannot be started. Each case
// checks what the program did, and that what was there before the run still is.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using testreg::GetRaw;
using testreg::TextValue;

constexpr char kSettings[] = "Software\\Pelorin";
constexpr char kBackup[] = "Software\\BackupBuddy";
// The installer is looked for in three places, in this order: kOtherInstaller's command, the Path
// value of this key, kStandardCommand's command. RefusingInstallerSource relies on that order.
constexpr char kDesktopCore[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
constexpr char kOtherInstaller[] = "InstallBuddy.Document\\shell\\open\\command";
constexpr char kStandardCommand[] = "Applications\\Instapp.exe\\shell\\open\\command";
constexpr char kShell[] = "Applications\\Pelorin.exe\\shell";
constexpr char kOpenCommand[] = "Applications\\Pelorin.exe\\shell\\open\\command";
constexpr char kApplication[] = "Applications\\Pelorin.exe";
// Ends in a backslash, so that an extension can be put straight after it.
constexpr char kFileExts[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";

using product::kCaption;
constexpr char kPrompt[] = "Make Default?";
// The dialogs' controls: the install dialog's, then the prompt's.
enum : int {
    kUserList = 1008,
    kInstall = 1001,
    kShowList = 3,
    kPromptNo = 1010,
    kPromptYes = 1011,
    kDontAsk = 1012
};

// Extension, ProgID, friendly name.
const char* const kTypes[][3] = {{".pdb", "pdbFile", "Palm Database"},
                                 {".pqa", "pqaFile", "Palm Query Application"},
                                 {".prc", "prcFile", "Palm Application"}};

// The program's own class of a type, which its offers name.
std::string OwnClass(const char* extension) {
    return std::string("Pelorin") + extension;
}

// What sits in the registry before every run, beside the values the program
// writes; no run may lose any of it.
const struct {
    // One value by its key and name; an empty name is the key's default value.
    HKEY root;
    const char* key;
    const char* name;
    const char* text;
} kBystanders[] = {
    {HKEY_CURRENT_USER, kSettings, "Bystander", "kept"},
    {HKEY_CURRENT_USER, kBackup, "Bystander", "kept"},
    {HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe", "Bystander", "kept"},
    {HKEY_CLASSES_ROOT, "pqaFile\\Shell\\print\\command", "", "notepad.exe /p \"%1\""},
    {HKEY_CURRENT_USER,
     "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.prc\\OpenWithList", "a",
     "Other.exe"},
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The users' actions as the stand-ins record them, for users by index, each on both conduits.
Lines ActionsOf(const std::vector<int>& users) {
    // Gives two lines for each user, in the order of the conduits the fixture sets up. User index
    // 1 has the id 1001, so ActionsOf({1}) is two lines that begin with "1001."; an empty list
    // gives no lines.
    Lines actions;
    for (int user : users) {
        const std::string id = std::to_string(1000 + user);
        actions.push_back(id + ".1296387407=3");
        actions.push_back(id + ".1145132101=3");
    }
    return actions;
}

// The user= texts of logged calls, in order.
Lines UsersOf(const Lines& calls) {
    Lines users;
    for (const std::string& call : calls) {
        // The 6 is the length of user=" and the text ends at the next quote followed by a blank. A
        // call with user="Grace" path=... gives Grace, and one with user="" gives an empty text.
        // Pass only calls that have a user= text, as the result of find is used unchecked.
        const std::size_t start = call.find("user=\"") + 6;
        users.push_back(call.substr(start, call.find("\" ", start) - start));
    }
    return users;
}

// The common starting point: one file to install, three users, two conduits, the bystander values
// and a file queued earlier. A test then breaks one thing, runs the program, and checks both the
// effects and, with ExpectNothingLost, what was there before. No installer is registered until
// RegisterInstaller is called.
class FaultMatrix : public e2e::EndToEnd {
protected:
    // The base class has cleared the program's keys by the time this body runs, so what is written
    // here is still there when the test starts.
    FaultMatrix()
        : installer("Fault Installer"),
          folder(teststore::MakeScratchFolder("Fault Files")),
          file(folder + "\\Memo.prc") {
        testdb::Write(file, "Memo");
        store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
        store.SetConduits({"MEMO", "DATE"});
        // The prompt is part of only the runs that say so.
        testreg::SetNumber(HKEY_CURRENT_USER, kSettings, "DontAsk", 1);
        for (const auto& b : kBystanders) testreg::SetText(b.root, b.key, b.name, b.text);
        // A file queued at an earlier HotSync install.
        for (const char* sub : {"\\Users", "\\Users\\Linus", "\\Users\\Linus\\Install"})
            CreateDirectoryA((store.Folder() + sub).c_str(), nullptr);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a run begins. The loop above makes the parent folders first, as CreateDirectoryA
        // makes one level at a time.
        std::ofstream(store.Folder() + "\\Users\\Linus\\Install\\Earlier.pdb") << "queued before";
    }
    // What is stored is the installer's folder, not its path. Call this before the run in a test
    // that expects a start or uses "/u".
    void RegisterInstaller() { testreg::SetText(HKEY_CURRENT_USER, kDesktopCore, "Path", installer.folder); }

    // Starts Pelorin on the file; with `promptFirst`, says No to the prompt that comes before the dialog.
    HWND OpenDialog(bool promptFirst = false) {
        // The process is kept in the fixture because Press waits on it later. The result is null
        // when the prompt or the dialog does not come, so callers assert on it before they use the
        // window.
        process = driver::Start(Quoted(driver::PelorinExe()) + " " + Quoted(file));
        if (promptFirst) {
            const HWND prompt = driver::WaitForWindow(process.id(), kPrompt);
            if (prompt == nullptr) return nullptr;
            driver::Click(prompt, kPromptNo);
        }
        return driver::WaitForWindow(process.id(), kCaption);
    }
    // Picks a list entry and presses a button; the dialog ends the run.
    void Press(HWND dialog, int item, int button = kInstall) {
        // Entry 0 is "All", so a user's entry is one above the user's index: Press(dialog, 2)
        // installs for Grace, whose index is 1, and the matching check is ActionsOf({1}).
        driver::SelectComboItem(dialog, kUserList, item);
        driver::Click(dialog, button);
        EXPECT_EQ(process.Wait(20000), 0) << "the run ends by itself";
    }
    // "/i" with the prompt answered.
    void AnswerPrompt(int button) {
        process = driver::Start(Quoted(driver::PelorinExe()) + " /i");
        const HWND prompt = driver::WaitForWindow(process.id(), kPrompt);
        // ASSERT_NE returns from this function alone; the caller's checks still run after a prompt
        // that did not come.
        ASSERT_NE(prompt, nullptr) << "the prompt comes";
        driver::Click(prompt, button);
        EXPECT_EQ(process.Wait(20000), 0);
    }

    // Gives the raw bytes, the closing null among them, which is why the tests compare with
    // std::string("Grace", 6). No value at all is nullopt, which differs from a stored empty name,
    // std::string("", 1).
    std::optional<std::string> LastUser() const {
        const testreg::RawValue value = GetRaw(HKEY_CURRENT_USER, kSettings, "LastUser");
        if (!value.exists) return std::nullopt;
        return std::string(value.bytes.begin(), value.bytes.end());
    }
    // The value the program raises to 1 once it has readied a user. Tests tell three states apart:
    // 1, an untouched 0, and no value, for which exists is false.
    testreg::RawValue Flag() const { return GetRaw(HKEY_CURRENT_USER, kBackup, "SkipOnNextHotSync"); }
    // The files queued for a user, sorted: the folder's order is not fixed.
    Lines Queued(const char* user) const {
        Lines files = store.QueuedFiles(user);
        std::sort(files.begin(), files.end());
        return files;
    }

    // The values and the file that were there before the run are there still.
    void ExpectNothingLost() const {
        for (const auto& b : kBystanders)
            EXPECT_EQ(GetRaw(b.root, b.key, b.name), TextValue(b.text)) << b.key << " [" << b.name << "]";
        // Looks for the one file rather than comparing the whole list, since some runs queue
        // Memo.prc for Linus beside it.
        const Lines linus = Queued("Linus");
        EXPECT_NE(std::find(linus.begin(), linus.end(), "Earlier.pdb"), linus.end())
            << "the earlier queued file";
    }

    e2e::InstallerCopy installer;
    // Must stay declared before file: members are initialised in the order of declaration, and
    // file is built from folder.
    std::string folder;
    std::string file;
    driver::Process process;
};

// ---- Keys of the shell's entries that refuse writing: an entry of the classes
// goes to the user's own classes, one of the user's is skipped, every other one
// is written.

enum class Flow { RegisterOnly, AnswerYes, HandBack };

// One value a run should leave behind, with the text it should hold. Refusal goes by root and key,
// so the entries that share a key are refused together.
struct Entry {
    HKEY root;
    std::string key;
    std::string name;
    std::string text;
};

// Everything a run writes into the shell's keys, with the program at `exe` and the installer at `installer`.
std::vector<Entry> EntriesOf(Flow flow, const std::string& exe, const std::string& installer) {
    // The command for the program, with the path quoted in case it holds blanks. With three types,
    // the list comes to 22 entries for RegisterOnly (7 + 3 * 5), 37 for AnswerYes (another 3 * 5)
    // and 9 for HandBack (3 * 3).
    const std::string open = Quoted(exe) + " \"%1\"";
    std::vector<Entry> entries;
    if (flow != Flow::HandBack) {
        const std::string capabilities = "Software\\Pelorin\\Capabilities";
        entries = {{HKEY_CLASSES_ROOT, kShell, "", "open"},
                   {HKEY_CLASSES_ROOT, kShell, "FriendlyCache", "Pelorin"},
                   {HKEY_CLASSES_ROOT, kOpenCommand, "", open},
                   {HKEY_CLASSES_ROOT, kApplication, "FriendlyAppName", "Pelorin"},
                   {HKEY_CURRENT_USER, capabilities, "ApplicationName", "Pelorin"},
                   {HKEY_CURRENT_USER, capabilities, "ApplicationDescription",
                    "Installs handheld files through the HotSync software."},
                   {HKEY_CURRENT_USER, "Software\\RegisteredApplications", "Pelorin", capabilities}};
        for (const auto& [extension, progId, friendlyName] : kTypes) {
            const std::string own = OwnClass(extension);
            entries.push_back({HKEY_CLASSES_ROOT, own, "", friendlyName});
            entries.push_back({HKEY_CLASSES_ROOT, own + "\\DefaultIcon", "", exe + ",0"});
            entries.push_back({HKEY_CLASSES_ROOT, own + "\\Shell\\open\\command", "", open});
            // Here the class is the name of the value, and its text is empty.
            entries.push_back({HKEY_CLASSES_ROOT, extension + std::string("\\OpenWithProgids"), own, ""});
            entries.push_back({HKEY_CURRENT_USER, capabilities + "\\FileAssociations", extension, own});
        }
    }
    for (const auto& [extension, progId, friendlyName] : kTypes) {
        const std::string exts = kFileExts + std::string(extension);
        const std::string icon = progId + std::string("\\DefaultIcon");
        const std::string command = progId + std::string("\\Shell\\open\\command");
        if (flow == Flow::AnswerYes) {
            // This default value is what makes the ProgID the type's class. RegisterOnly leaves it
            // alone and merely offers the program as an opener.
            entries.push_back({HKEY_CLASSES_ROOT, extension, "", progId});
            entries.push_back({HKEY_CLASSES_ROOT, progId, "", friendlyName});
            entries.push_back({HKEY_CURRENT_USER, exts, "Application", "Pelorin.exe"});
            entries.push_back({HKEY_CLASSES_ROOT, icon, "", exe + ",0"});
            entries.push_back({HKEY_CLASSES_ROOT, command, "", open});
        } else if (flow == Flow::HandBack) {
            // Handing back puts the installer in the places that AnswerYes gives to the program:
            // the chosen application, the open command and the icon.
            entries.push_back({HKEY_CURRENT_USER, exts, "Application", "InstApp.exe"});
            entries.push_back({HKEY_CLASSES_ROOT, command, "", Quoted(installer) + " \"%1\""});
            entries.push_back({HKEY_CLASSES_ROOT, icon, "", installer + ",0"});
        }
    }
    return entries;
}

// One run of a flow with one key locked. A change to what the program writes has to be made in
// EntriesOf as well as in KeyCases, since the first says what to expect and the second which keys
// to lock.
struct KeyCase {
    std::string name;
    Flow flow;
    HKEY root;
    std::string key;
};

// Each key each run writes into, and for "/u" also the extension and ProgID keys above what it writes.
std::vector<KeyCase> KeyCases() {
    // Comes to 43 cases: these 4, and for each of the three types 3 of RegisterOnly and 5 for each
    // of the other two flows.
    std::vector<KeyCase> cases = {
        {"RegisterOnly_AppShell", Flow::RegisterOnly, HKEY_CLASSES_ROOT, kShell},
        {"RegisterOnly_AppOpenCommand", Flow::RegisterOnly, HKEY_CLASSES_ROOT, kOpenCommand},
        {"AnswerYes_AppShell", Flow::AnswerYes, HKEY_CLASSES_ROOT, kShell},
        {"AnswerYes_AppOpenCommand", Flow::AnswerYes, HKEY_CLASSES_ROOT, kOpenCommand},
    };
    for (const auto& [extension, progId, friendlyName] : kTypes) {
        // Skips the dot, which GoogleTest does not allow in a test name: ".pdb" gives "pdb".
        const std::string ext = extension + 1;
        const std::string own = OwnClass(extension);
        cases.push_back({"RegisterOnly_OwnClass_" + ext, Flow::RegisterOnly, HKEY_CLASSES_ROOT, own});
        cases.push_back({"RegisterOnly_OwnOpenCommand_" + ext, Flow::RegisterOnly, HKEY_CLASSES_ROOT,
                         own + "\\Shell\\open\\command"});
        cases.push_back({"RegisterOnly_OpenWithProgids_" + ext, Flow::RegisterOnly, HKEY_CLASSES_ROOT,
                         extension + std::string("\\OpenWithProgids")});
        // RegisterOnly has no part in this loop, as it writes to none of these five keys.
        for (const auto& [flow, label] :
             {std::pair{Flow::AnswerYes, "AnswerYes_"}, std::pair{Flow::HandBack, "HandBack_"}}) {
            const std::string prefix = label;
            cases.push_back({prefix + "Extension_" + ext, flow, HKEY_CLASSES_ROOT, extension});
            cases.push_back({prefix + "ProgId_" + progId, flow, HKEY_CLASSES_ROOT, progId});
            cases.push_back({prefix + "DefaultIcon_" + progId, flow, HKEY_CLASSES_ROOT,
                             progId + std::string("\\DefaultIcon")});
            cases.push_back({prefix + "OpenCommand_" + progId, flow, HKEY_CLASSES_ROOT,
                             progId + std::string("\\Shell\\open\\command")});
            cases.push_back(
                {prefix + "FileExts_" + ext, flow, HKEY_CURRENT_USER, kFileExts + std::string(extension)});
        }
    }
    return cases;
}

class ReadOnlyShellKey : public FaultMatrix, public testing::WithParamInterface<KeyCase> {};

// A refused key of the classes has its entries written into the user's own layer of the
// classes instead; one of the user's own has them skipped. Every other entry is written as ever.
TEST_P(ReadOnlyShellKey, WritesThatEntryIntoTheUsersClassesOrSkipsItAndWritesEveryOther) {
    const KeyCase& c = GetParam();
    // The refused key holds what an earlier run left there; it must stay so.
    constexpr char kBefore[] = "(left by an earlier run)";
    std::vector<Entry> expected = EntriesOf(c.flow, driver::PelorinExe(), installer.exe);
    // Goes by root and key, not by value name: locking the shell key refuses both its default
    // value and FriendlyCache.
    const auto refused = [&](const Entry& e) { return e.root == c.root && e.key == c.key; };
    // True where the flow writes nothing into the locked key itself, as with "/u" and the key
    // .pdb. An entry with the old text is added, so that the key exists, can be locked, and is
    // checked to be unchanged.
    if (std::none_of(expected.begin(), expected.end(), refused))
        expected.push_back({c.root, c.key, "", kBefore});
    // What the user's layer of the classes holds after the run, by key and value.
    std::vector<Entry> usersLayer;
    for (Entry& e : expected) {
        if (refused(e)) {
            // Copied before the next line replaces the text, as this is what should turn up in the
            // user's layer. An entry of HKEY_CURRENT_USER is skipped by the program, and the entry
            // added above is not the program's, so neither is expected there.
            if (e.root == HKEY_CLASSES_ROOT && e.text != kBefore) usersLayer.push_back(e);
            e.text = kBefore;
            testreg::SetText(e.root, e.key, e.name.c_str(), kBefore);
        } else if (e.root == c.root && e.key.rfind(c.key + "\\", 0) == 0) {
            // The keys below are there already, as after an earlier registration: whether new keys can be
            // made below a refusing key is the system's affair (Wine makes one level, not two).
            HKEY below = nullptr;
            // Reached for a key that begins with the locked key and a backslash: locking pdbFile
            // makes pdbFile\DefaultIcon here. The key gets no value, so the checks below still
            // show whether the run wrote one.
            RegCreateKeyExA(e.root, e.key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &below, nullptr);
            RegCloseKey(below);
        }
    }
    // Has to follow the loop, which writes the old texts into this very key and makes the keys
    // below it.
    ReadOnly(c.root, c.key);

    if (c.flow == Flow::AnswerYes) {
        // The fixture's DontAsk=1 would keep the prompt from coming, and there would be nothing to
        // answer.
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kSettings, "DontAsk");
        AnswerPrompt(kPromptYes);
    } else {
        // "/u" hands the types to an installer, so one has to be registered for it to write the
        // entries expected here.
        if (c.flow == Flow::HandBack) RegisterInstaller();
        EXPECT_EQ(RunPelorin(c.flow == Flow::HandBack ? "/u" : "/i"), 0);
    }

    for (const Entry& e : expected) {
        EXPECT_EQ(GetRaw(e.root, e.key, e.name.c_str()), TextValue(e.text))
            << e.key << " [" << e.name << "]" << (refused(e) ? ": refused, so left as it was" : ": written");
        // The second check is about the user's layer of the classes, in which an entry of
        // HKEY_CURRENT_USER has no counterpart.
        if (e.root != HKEY_CLASSES_ROOT) continue;
        const auto inUsersLayer = std::find_if(usersLayer.begin(), usersLayer.end(), [&](const Entry& u) {
            return u.key == e.key && u.name == e.name;
        });
        const testreg::RawValue user =
            GetRaw(HKEY_CURRENT_USER, "Software\\Classes\\" + e.key, e.name.c_str());
        // The empty RawValue stands for a value that is not there. An entry that was not refused
        // must therefore be missing from the user's layer, so a program that wrote to both places
        // would fail.
        EXPECT_EQ(user,
                  inUsersLayer == usersLayer.end() ? testreg::RawValue{} : TextValue(inUsersLayer->text))
            << e.key << " [" << e.name << "] in the user's classes";
    }
    const bool shellEntryWritten = testreg::KeyExists(HKEY_CLASSES_ROOT, kShell);
    EXPECT_EQ(shellEntryWritten, c.flow != Flow::HandBack) << "only \"/u\" writes no shell entry";
    // AnswerYes had the value deleted before the run, and a "Yes" with the box clear must not
    // bring it back. The other two flows still have the fixture's value.
    const bool dontAskStored = GetRaw(HKEY_CURRENT_USER, kSettings, "DontAsk").exists;
    EXPECT_EQ(dontAskStored, c.flow != Flow::AnswerYes) << "the box was left clear";
    EXPECT_EQ(store.TakeCalls(), Lines{}) << "no library calls";
    ExpectNothingLost();
}

INSTANTIATE_TEST_SUITE_P(Keys, ReadOnlyShellKey, testing::ValuesIn(KeyCases()), CaseName<KeyCase>);

// ---- The settings key refusing writing, and refusing reading too.

enum class Access { ReadOnly, Unreadable };

std::string AccessName(Access access) {
    return access == Access::ReadOnly ? "ReadOnly" : "Unreadable";
}

class SettingsKeyRefused : public FaultMatrix, public testing::WithParamInterface<Access> {
protected:
    // Written before the key is locked, beside the DontAsk=1 and the bystander value from the base
    // fixture.
    SettingsKeyRefused() { testreg::SetText(HKEY_CURRENT_USER, kSettings, "LastUser", "Grace"); }
    // Tells the two halves of each test apart: a read-only key still gives its values to the
    // program, an unreadable one makes it go on as if they were not set.
    bool Readable() const { return GetParam() == Access::ReadOnly; }
    void RefuseSettings() {
        if (Readable())
            ReadOnly(HKEY_CURRENT_USER, kSettings);
        else
            Unreadable(HKEY_CURRENT_USER, kSettings);
    }
    // The checks after the run read the key, whatever it refused the program.
    void LetTheChecksRead() { testreg::MakeReadOnly(HKEY_CURRENT_USER, kSettings); }
};

TEST_P(SettingsKeyRefused, DontAskIsReadWhereReadableElseThePromptComesEveryTime) {
    RefuseSettings();
    // The second run is what shows that nothing was kept: the first one ticks the "don't ask" box,
    // and the prompt must come again all the same.
    for (int run = 0; run < 2; ++run) {
        process = driver::Start(Quoted(driver::PelorinExe()) + " /i");
        if (Readable()) {
            EXPECT_EQ(process.Wait(20000), 0) << "run " << run << ": DontAsk=1 is read, so nothing is asked";
            continue;
        }
        const HWND prompt = driver::WaitForWindow(process.id(), kPrompt);
        ASSERT_NE(prompt, nullptr) << "run " << run << ": DontAsk=1 cannot be read, so it counts as 0";
        // Sent rather than posted, so the box is ticked before "No" is pressed.
        SendMessageA(GetDlgItem(prompt, kDontAsk), BM_CLICK, 0, 0);
        driver::Click(prompt, kPromptNo);
        EXPECT_EQ(process.Wait(20000), 0);
    }
    LetTheChecksRead();
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kSettings, "DontAsk"), testreg::NumberValue(1));
    // The three names are those the set-up wrote, so comparing the full list catches a value added
    // under any other name. They are sorted so that the check does not depend on the order of
    // listing.
    Lines names = testreg::ValueNames(HKEY_CURRENT_USER, kSettings);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Lines{"Bystander", "DontAsk", "LastUser"})) << "nothing stored";
    // The settings key does not hold up the registration: the open command is written in both
    // cases, even after a "No".
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, kOpenCommand, ""),
              TextValue(Quoted(driver::PelorinExe()) + " \"%1\""));
    ExpectNothingLost();
}

TEST_P(SettingsKeyRefused, LastUserIsPreselectedWhereReadableAndNeverStored) {
    RefuseSettings();
    // Where DontAsk cannot be read, the prompt comes first.
    const HWND dialog = OpenDialog(!Readable());
    ASSERT_NE(dialog, nullptr);
    // Grace is entry 2 because "All" takes entry 0 and Ada Lovelace entry 1. With the name
    // unreadable, the selection falls back to "All".
    EXPECT_EQ(driver::ComboSelection(dialog, kUserList), Readable() ? 2 : 0)
        << "\"Grace\", where it can be read";
    // Linus is chosen because he is not the stored user; choosing Grace again would not show
    // whether the name had been written.
    Press(dialog, 3);
    LetTheChecksRead();
    EXPECT_EQ(LastUser(), std::string("Grace", 6)) << "Linus cannot be stored";
    EXPECT_EQ(Queued("Linus"), (Lines{"Earlier.pdb", "Memo.prc"}));
    EXPECT_EQ(store.Actions(), ActionsOf({2}));
    // The flag is in the backup program's key, which is not locked here, so it is raised as usual.
    EXPECT_EQ(Flag(), testreg::NumberValue(1));
    ExpectNothingLost();
}

INSTANTIATE_TEST_SUITE_P(Access, SettingsKeyRefused, testing::Values(Access::ReadOnly, Access::Unreadable),
                         [](const testing::TestParamInfo<Access>& tested) {
                             return AccessName(tested.param);
                         });

// ---- The backup program's key refusing writing.

TEST_F(FaultMatrix, BackupKeyRefused_InstallQueuesAndSetsTheConduitsWithoutTheFlag) {
    // Set to 0 before the key is locked, so that the check can tell a value left alone from one
    // that was raised.
    testreg::SetNumber(HKEY_CURRENT_USER, kBackup, "SkipOnNextHotSync", 0);
    ReadOnly(HKEY_CURRENT_USER, kBackup);
    const HWND dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Press(dialog, 2);
    EXPECT_EQ(Flag(), testreg::NumberValue(0));
    EXPECT_EQ(store.Actions(), ActionsOf({1}));
    EXPECT_EQ(Queued("Grace"), Lines{"Memo.prc"});
    // The last user goes into the settings key, which still takes writing.
    EXPECT_EQ(LastUser(), std::string("Grace", 6));
    ExpectNothingLost();
}

TEST_F(FaultMatrix, BackupKeyRefused_NoArgumentsReadiesEveryoneWithoutTheFlag) {
    ReadOnly(HKEY_CURRENT_USER, kBackup);
    RegisterInstaller();
    EXPECT_EQ(RunPelorin(""), 0);
    // No value was set beforehand in this test, so the refused write must leave none, where the
    // test above keeps its 0.
    EXPECT_FALSE(Flag().exists);
    EXPECT_EQ(store.Actions(), ActionsOf({0, 1, 2}));
    EXPECT_EQ(installer.Starts().size(), 1u);
    ExpectNothingLost();
}

// ---- The installer's sources refusing writing, which is read, and refusing
// reading too, for which the next source is used.

struct SourceAccess {
    // An index from 0 in the order in which the program looks; the messages print it plus one, so
    // index 0 reads as "source 1".
    int source;
    Access access;
};

// GoogleTest finds this by argument-dependent lookup and uses it in its messages; without it, the
// struct would be printed as bytes.
void PrintTo(const SourceAccess& c, std::ostream* os) {
    *os << "source " << c.source + 1 << ", " << AccessName(c.access);
}

class RefusingInstallerSource : public FaultMatrix, public testing::WithParamInterface<SourceAccess> {};

TEST_P(RefusingInstallerSource, IsReadWhereReadableElseTheNextSourceIsUsed) {
    // Source i names installer i; the sources before the refusing one are empty.
    const auto [refusing, access] = GetParam();
    // Each copy has its own folder and so its own log, which is how the test knows which of the
    // three was started.
    const e2e::InstallerCopy installers[] = {e2e::InstallerCopy("Source 1"), e2e::InstallerCopy("Source 2"),
                                             e2e::InstallerCopy("Source 3")};
    // The sources differ in form: a command with a quoted path, a folder without a file name, and
    // a command with an unquoted path.
    const struct {
        HKEY root;
        const char* key;
        const char* name;
        std::string text;
    } sources[] = {
        {HKEY_CLASSES_ROOT, kOtherInstaller, "", Quoted(installers[0].exe) + " \"%1\""},
        {HKEY_CURRENT_USER, kDesktopCore, "Path", installers[1].folder},
        {HKEY_CLASSES_ROOT, kStandardCommand, "", installers[2].exe + " %1"},
    };
    // The sources before the refusing one stay empty, so that the search gets as far as the
    // refusing one; those after it are filled, so that there is something to fall back on. With
    // refusing = 1, sources 1 and 2 are set.
    for (int i = refusing; i < 3; ++i)
        testreg::SetText(sources[i].root, sources[i].key, sources[i].name, sources[i].text);
    if (access == Access::ReadOnly)
        ReadOnly(sources[refusing].root, sources[refusing].key);
    else
        Unreadable(sources[refusing].root, sources[refusing].key);

    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(store.Actions(), ActionsOf({0, 1, 2}));
    // The start that is due, or, when no source is left, long enough for a wrong one to show.
    const int due = access == Access::ReadOnly ? refusing : refusing + 1;
    // The index is held to 2 because 3 is past the end of the array.
    installers[std::min(due, 2)].Starts(1);
    for (int i = 0; i < 3; ++i) {
        // Reads the log directly, as Starts would wait about five seconds for each installer that
        // must not have started.
        EXPECT_EQ(teststore::ReadLines(installers[i].folder + "\\InstApp-started.log").size(),
                  i == due ? 1u : 0u)
            << "installer of source " << i + 1;
    }
    ExpectNothingLost();
}

std::string SourceAccessName(const testing::TestParamInfo<SourceAccess>& tested) {
    const char* names[] = {"OtherInstallerCommand", "DesktopCorePath", "StandardCommand"};
    return names[tested.param.source] + std::string("_") + AccessName(tested.param.access);
}

INSTANTIATE_TEST_SUITE_P(Sources, RefusingInstallerSource,
                         testing::Values(SourceAccess{0, Access::ReadOnly}, SourceAccess{1, Access::ReadOnly},
                                         SourceAccess{2, Access::ReadOnly},
                                         SourceAccess{0, Access::Unreadable},
                                         SourceAccess{1, Access::Unreadable},
                                         SourceAccess{2, Access::Unreadable}),
                         SourceAccessName);

// ---- User name (102) failing: the list keeps its places, the install skips
// the queue for that user, and readying goes on with the name left behind.

struct NameCase {
    // One way for a name lookup to fail, with the calls and the stored state that should follow.
    const char* name;
    // The users whose name cannot be had, counted from 0: "1" is Grace.
    const char* failingIndices;
    // When false, the failure is there from the start and the list shows "(unnamed user)"; when
    // true, the list is filled normally and the lookup fails at the install.
    bool failsOnlyAfterTheListIsFilled;
    int item;  // the list entry installed for; -1: no arguments (every user readied)
    // The names passed to both 106 and 103; a user whose name fails is left out of both.
    Lines queuedFor;
    Lines idLookups;  // the names 145 is asked about, in order
    // The user indices whose conduit actions are set in the end, in the form ActionsOf takes.
    std::vector<int> readied;
    // The stored bytes with the closing null, or nullopt for a run without arguments, which stores
    // no user.
    std::optional<std::string> lastUser;
};

class UserNameFails : public FaultMatrix, public testing::WithParamInterface<NameCase> {};

TEST_P(UserNameFails, TheOtherUsersAreServedAsUsual) {
    const NameCase& c = GetParam();
    if (!c.failsOnlyAfterTheListIsFilled) store.SetFailure("UserName", c.failingIndices);
    if (c.item < 0) {
        RegisterInstaller();
        EXPECT_EQ(RunPelorin(""), 0);
        EXPECT_EQ(installer.Starts().size(), 1u);
    } else {
        const HWND dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        if (!c.failsOnlyAfterTheListIsFilled) {
            EXPECT_EQ(driver::ComboItems(dialog, kUserList),
                      (std::vector<std::wstring>{L"All", L"Ada Lovelace", L"(unnamed user)", L"Linus"}))
                << "the entry keeps its place";
        }
        // For the late cases the failure begins here, with the list already filled. For the early
        // ones this repeats the setting made above.
        store.SetFailure("UserName", c.failingIndices);
        // Drops the calls logged while the dialog was opening, so that the checks below see those
        // of the install.
        store.TakeCalls();
        Press(dialog, c.item);
    }
    EXPECT_EQ(UsersOf(store.CallsOf("INSTAIDE 106")), c.queuedFor);
    EXPECT_EQ(UsersOf(store.CallsOf("INSTAIDE 103")), c.queuedFor);
    // When a name fails, the lookup goes ahead with whatever name was there before. For "All" with
    // Grace failing, it is asked for Ada Lovelace, Ada Lovelace again, and Linus. With a single
    // chosen user there is no earlier name, so it is asked for an empty one.
    EXPECT_EQ(UsersOf(store.CallsOf("UserData 145")), c.idLookups);
    // Ada Lovelace, looked up twice, has her actions set twice to the same value and is listed
    // once. Grace gets none, hence {0, 2} for that case.
    EXPECT_EQ(store.Actions(), ActionsOf(c.readied));
    EXPECT_EQ(Flag(), testreg::NumberValue(1)) << "every user passed is readied";
    // Linus is left out because his folder already holds Earlier.pdb and would not match either
    // list; the 106 calls above cover him.
    for (const char* user : {"Ada Lovelace", "Grace"}) {
        const bool queued = std::find(c.queuedFor.begin(), c.queuedFor.end(), user) != c.queuedFor.end();
        EXPECT_EQ(Queued(user), queued ? Lines{"Memo.prc"} : Lines{}) << user;
    }
    EXPECT_EQ(LastUser(), c.lastUser);
    ExpectNothingLost();
}

// The last two cases differ in who fails. If it is the second user, the first one's name is used
// again; if it is the first, no name is there yet and the lookup is for an empty one.
INSTANTIATE_TEST_SUITE_P(Cases, UserNameFails,
                         testing::Values(NameCase{"InTheListSetUp_LaterPositionsStillMatch",
                                                  "1",
                                                  false,
                                                  3,
                                                  {"Linus"},
                                                  {"Linus"},
                                                  {2},
                                                  std::string("Linus", 6)},
                                         NameCase{"AtInstallForTheChosenUser_NoQueueButStillReadied",
                                                  "1",
                                                  true,
                                                  2,
                                                  {},
                                                  {""},
                                                  {},
                                                  std::string("", 1)},
                                         NameCase{"AtInstallForAll_TheOthersQueued",
                                                  "1",
                                                  true,
                                                  0,
                                                  {"Ada Lovelace", "Linus"},
                                                  {"Ada Lovelace", "Ada Lovelace", "Linus"},
                                                  {0, 2},
                                                  std::string("All", 4)},
                                         NameCase{"ReadyingEveryone_SecondUserGoesOnWithTheFirstName",
                                                  "1",
                                                  false,
                                                  -1,
                                                  {},
                                                  {"Ada Lovelace", "Ada Lovelace", "Linus"},
                                                  {0, 2},
                                                  std::nullopt},
                                         NameCase{"ReadyingEveryone_FirstUserGoesOnWithNoName",
                                                  "0",
                                                  false,
                                                  -1,
                                                  {},
                                                  {"", "Grace", "Linus"},
                                                  {1, 2},
                                                  std::nullopt}),
                         CaseName<NameCase>);

// ---- User and conduit counts of 0 and -1.

class CountOfNone : public FaultMatrix, public testing::WithParamInterface<int> {};

// Spelled out because a test name may not hold a minus sign.
std::string CountName(const testing::TestParamInfo<int>& tested) {
    return tested.param == 0 ? "Zero" : "MinusOne";
}

TEST_P(CountOfNone, UsersTheDialogListsOnlyAllAndInstallQueuesNothing) {
    store.SetUserCount(GetParam());
    const HWND dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ComboItems(dialog, kUserList), std::vector<std::wstring>{L"All"});
    Press(dialog, 0);
    // With no users counted, no name is asked for, whether the count is 0 or -1: a negative count
    // must not be taken for a large one.
    EXPECT_EQ(store.CallsOf("INSTAIDE 102"), Lines{});
    EXPECT_EQ(store.CallsOf("INSTAIDE 106"), Lines{});
    // The choice is stored even though it covered nobody.
    EXPECT_EQ(LastUser(), std::string("All", 4));
    // The flag follows the users readied, and here there were none. With users but no conduits, as
    // in the tests below, it is raised.
    EXPECT_FALSE(Flag().exists);
    ExpectNothingLost();
}

TEST_P(CountOfNone, UsersNoArgumentsReadiesNobodyAndStillStartsTheInstaller) {
    store.SetUserCount(GetParam());
    RegisterInstaller();
    EXPECT_EQ(RunPelorin(""), 0);
    // Compares the whole log, so a single further call of any library would fail. For -1 the one
    // line is "INSTAIDE 101 -> -1".
    EXPECT_EQ(store.TakeCalls(), Lines{"INSTAIDE 101 -> " + std::to_string(GetParam())});
    EXPECT_FALSE(Flag().exists);
    EXPECT_EQ(installer.Starts().size(), 1u);
    ExpectNothingLost();
}

TEST_P(CountOfNone, ConduitsNoArgumentsStillRaisesTheFlagAndStartsTheInstaller) {
    store.SetConduitCount(GetParam());
    RegisterInstaller();
    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(UsersOf(store.CallsOf("UserData 145")), (Lines{"Ada Lovelace", "Grace", "Linus"}));
    // The conduits are counted anew for each of the three users, hence three equal lines.
    EXPECT_EQ(store.CallsOf("CONDMGR 4"), Lines(3, "CONDMGR 4 -> " + std::to_string(GetParam())));
    // With no conduit to go through, none is asked about and no action is set, but the run still
    // goes on to the next user.
    EXPECT_EQ(store.CallsOf("CONDMGR 10"), Lines{});
    EXPECT_EQ(store.Actions(), Lines{});
    EXPECT_EQ(Flag(), testreg::NumberValue(1));
    EXPECT_EQ(installer.Starts().size(), 1u);
    ExpectNothingLost();
}

TEST_P(CountOfNone, ConduitsInstallStillQueuesAndRaisesTheFlag) {
    store.SetConduitCount(GetParam());
    const HWND dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Press(dialog, 2);
    EXPECT_EQ(Queued("Grace"), Lines{"Memo.prc"});
    // The file is queued although no conduit action is set for Grace, so the two steps do not
    // depend on each other.
    EXPECT_EQ(store.CallsOf("UserData 114"), Lines{});
    EXPECT_EQ(Flag(), testreg::NumberValue(1));
    EXPECT_EQ(LastUser(), std::string("Grace", 6));
    ExpectNothingLost();
}

INSTANTIATE_TEST_SUITE_P(Counts, CountOfNone, testing::Values(0, -1), CountName);

// ---- Library results the program does not look at: the run goes on.

TEST_F(FaultMatrix, QueueFailing_InstallStillReadiesAndStoresTheUser) {
    store.SetFailure("QueueFile", "1");
    const HWND dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Press(dialog, 2);
    // The call is made and returns 0. That result must stop neither the conduit actions nor the
    // storing of the user, which the checks below look at.
    EXPECT_EQ(store.CallsOf("INSTAIDE 106"),
              Lines{"INSTAIDE 106 user=\"Grace\" path=" + Quoted(file) + " -> 0"});
    EXPECT_EQ(Queued("Grace"), Lines{});
    EXPECT_EQ(store.Actions(), ActionsOf({1}));
    EXPECT_EQ(Flag(), testreg::NumberValue(1));
    EXPECT_EQ(LastUser(), std::string("Grace", 6));
    ExpectNothingLost();
}

TEST_F(FaultMatrix, ConduitActionFailing_NoArgumentsStillRaisesTheFlagAndStartsTheInstaller) {
    store.SetFailure("ConduitAction", "1");
    RegisterInstaller();
    EXPECT_EQ(RunPelorin(""), 0);
    // Three users with two conduits each make six calls, so a failed one does not cut short the
    // rest, though none of them takes effect.
    EXPECT_EQ(store.CallsOf("UserData 114").size(), 6u);
    EXPECT_EQ(store.Actions(), Lines{});
    EXPECT_EQ(Flag(), testreg::NumberValue(1));
    EXPECT_EQ(installer.Starts().size(), 1u);
    ExpectNothingLost();
}

// ---- The standard installer missing or unusable: the work is done and the
// run ends by itself; a usable one is started with its path quoted.

struct InstallerCase {
    // One way of registering an installer, and the command line it should be started with, if any.
    const char* name;
    HKEY root;  // nullptr: nothing registered
    const char* key;
    // The name of the registry value, such as Path, or empty for the key's default value; its
    // contents are in text.
    const char* value;
    // "{dir}" stands for the folder with the installer copy (its name has a
    // blank), "{decoy}" for a folder holding a folder named InstApp.exe.
    const char* text;
    const char* started;  // the command line it gets, or nullptr when nothing may start
    bool showList;        // reached through the dialog's Show List, not a start without arguments
};

class UnusableInstaller : public FaultMatrix, public testing::WithParamInterface<InstallerCase> {};

std::string Expand(std::string text, const std::string& dir, const std::string& decoy) {
    // Replaces a token wherever it stands, searching from the start after each replacement. That
    // ends only because the folder names put in do not contain the token themselves.
    for (const auto& [token, by] : {std::pair{"{dir}", dir}, std::pair{"{decoy}", decoy}})
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token))
            text.replace(at, std::string(token).size(), by);
    return text;
}

TEST_P(UnusableInstaller, DoesTheWorkAndStartsOnlyWhatCanBeStarted) {
    const InstallerCase& c = GetParam();
    const std::string decoy = teststore::MakeScratchFolder("Decoy");
    // Makes a path that exists under the installer's name but is a folder, so finding something
    // there is not enough to start it.
    CreateDirectoryA((decoy + "\\InstApp.exe").c_str(), nullptr);
    if (c.root != nullptr) testreg::SetText(c.root, c.key, c.value, Expand(c.text, installer.folder, decoy));

    if (c.showList) {
        const HWND dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        // Show List queues the file and readies the chosen user just as Install does, and then
        // starts the installer.
        Press(dialog, 2, kShowList);
        EXPECT_EQ(Queued("Grace"), Lines{"Memo.prc"});
        EXPECT_EQ(store.Actions(), ActionsOf({1}));
    } else {
        EXPECT_EQ(RunPelorin(""), 0);
        EXPECT_EQ(store.Actions(), ActionsOf({0, 1, 2}));
    }
    EXPECT_EQ(Flag(), testreg::NumberValue(1));

    // Where nothing may start, this waits the full five seconds or so, which gives a wrong start
    // time to show up in the log.
    const Lines starts = installer.Starts();
    if (c.started == nullptr) {
        EXPECT_EQ(starts, Lines{});
    } else {
        // Has to be an assertion that leaves the test, as the next check reads starts[0].
        ASSERT_EQ(starts.size(), 1u);
        // Keeps the log line up to and including the bracket that closes the command line,
        // dropping the module part. For the command without the extension, the expected path is
        // the registered one in quotes, with no .exe added.
        EXPECT_EQ(starts[0].substr(0, starts[0].find("] module=") + 1),
                  "cmdline=[" + Expand(c.started, installer.folder, decoy) + "]");
    }
    ExpectNothingLost();
}

// The installer's folder has a blank in its name, so an unquoted "{dir}\InstApp.exe %1" cannot
// simply be cut at the first blank. In each case that starts, the placeholder "%1" is gone and the
// path is quoted, however it was registered.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableInstaller,
    testing::Values(InstallerCase{"NoneRegistered", nullptr, "", "", "", nullptr, false},
                    InstallerCase{"DesktopFolderMissing", HKEY_CURRENT_USER, kDesktopCore, "Path",
                                  "{dir}\\Gone", nullptr, false},
                    InstallerCase{"CommandNamingAMissingFile", HKEY_CLASSES_ROOT, kStandardCommand, "",
                                  "{dir}\\Missing.exe %1", nullptr, false},
                    InstallerCase{"DesktopFolderHoldingAFolderNamedLikeTheInstaller", HKEY_CURRENT_USER,
                                  kDesktopCore, "Path", "{decoy}", nullptr, false},
                    InstallerCase{"QuotedCommandWithBlanks", HKEY_CLASSES_ROOT, kOtherInstaller, "",
                                  "\"{dir}\\InstApp.exe\" \"%1\"", "\"{dir}\\InstApp.exe\"", false},
                    InstallerCase{"PlainCommandWithBlanks", HKEY_CLASSES_ROOT, kStandardCommand, "",
                                  "{dir}\\InstApp.exe %1", "\"{dir}\\InstApp.exe\"", false},
                    InstallerCase{"CommandWithoutTheExtension", HKEY_CLASSES_ROOT, kStandardCommand, "",
                                  "{dir}\\InstApp %1", "\"{dir}\\InstApp\"", false},
                    InstallerCase{"ShowListWithBlanksInTheFolder", HKEY_CURRENT_USER, kDesktopCore, "Path",
                                  "{dir}", "\"{dir}\\InstApp.exe\"", true}),
    CaseName<InstallerCase>);

}  // namespace
