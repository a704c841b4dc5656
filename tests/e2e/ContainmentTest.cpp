// Containment: a run of each mode changes nothing in the registry the process
// sees, nor in the prefix's files, but what that mode is meant to write.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/RegistrySnapshot.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testreg::Change;
using testreg::IsAtOrBelow;
using testreg::Snapshot;

// Keys Wine changes by itself, found by comparing snapshots around idle runs:
// the display driver lists its adapters here when a desktop starts on a display.
const char* const kWineOwnKeys[] = {
    "HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Video",
};

const char* const kTypes[][2] = {{".pdb", "pdbFile"}, {".pqa", "pqaFile"}, {".prc", "prcFile"}};
constexpr char kFileExts[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";
constexpr char kShellKey[] = "Applications\\Pelorin.exe\\shell";
constexpr char kDesktopCore[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";

// A value a run is meant to write.
struct Value {
    HKEY root;
    std::string key;
    std::string name;
};
using Values = std::vector<Value>;

// What every start but "/u" writes: the shell's application entry, the program's own classes, and the
// program offered by them as a candidate opener.
Values ApplicationEntry() {
    const std::string capabilities = "Software\\Pelorin\\Capabilities";
    Values values = {{HKEY_CLASSES_ROOT, kShellKey, ""},
                     {HKEY_CLASSES_ROOT, kShellKey, "FriendlyCache"},
                     {HKEY_CLASSES_ROOT, std::string(kShellKey) + "\\open", "MultiSelectModel"},
                     {HKEY_CLASSES_ROOT, std::string(kShellKey) + "\\open\\command", ""},
                     {HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe", "FriendlyAppName"},
                     {HKEY_CURRENT_USER, capabilities, "ApplicationName"},
                     {HKEY_CURRENT_USER, capabilities, "ApplicationDescription"},
                     {HKEY_CURRENT_USER, capabilities, "ApplicationIcon"},
                     {HKEY_CURRENT_USER, "Software\\RegisteredApplications", "Pelorin"}};
    for (const auto& [extension, progId] : kTypes) {
        // The types "Open with" offers the program for.
        values.push_back({HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\SupportedTypes", extension});
        // The program's own class of the type, which the offers name.
        const std::string own = std::string("Pelorin") + extension;
        values.push_back({HKEY_CLASSES_ROOT, own, ""});
        values.push_back({HKEY_CLASSES_ROOT, own + "\\DefaultIcon", ""});
        values.push_back({HKEY_CLASSES_ROOT, own + "\\Shell\\open", "MultiSelectModel"});
        values.push_back({HKEY_CLASSES_ROOT, own + "\\Shell\\open\\command", ""});
        values.push_back({HKEY_CLASSES_ROOT, extension + std::string("\\OpenWithProgids"), own});
        values.push_back({HKEY_CURRENT_USER, capabilities + "\\FileAssociations", extension});
    }
    return values;
}

// What "Yes" writes: for each type, the extension, the ProgID, its icon, open verb and command, the chosen
// program.
Values Registration() {
    Values values = ApplicationEntry();
    for (const auto& [extension, progId] : kTypes) {
        for (const std::string& key :
             {std::string(extension), std::string(progId), progId + std::string("\\DefaultIcon"),
              progId + std::string("\\Shell\\open\\command")})
            values.push_back({HKEY_CLASSES_ROOT, key, ""});
        values.push_back({HKEY_CLASSES_ROOT, progId + std::string("\\Shell\\open"), "MultiSelectModel"});
        values.push_back({HKEY_CURRENT_USER, kFileExts + std::string(extension), "Application"});
    }
    return values;
}

// What "/u" writes when an installer is found: the chosen program, the open command, the icon and the
// open verb's default selection model.
Values HandBack() {
    Values values;
    for (const auto& [extension, progId] : kTypes) {
        values.push_back({HKEY_CURRENT_USER, kFileExts + std::string(extension), "Application"});
        values.push_back({HKEY_CLASSES_ROOT, progId + std::string("\\Shell\\open\\command"), ""});
        values.push_back({HKEY_CLASSES_ROOT, progId + std::string("\\DefaultIcon"), ""});
        values.push_back({HKEY_CLASSES_ROOT, progId + std::string("\\Shell\\open"), "MultiSelectModel"});
    }
    return values;
}

Values Plus(Values values, const Values& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

std::string TempFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string folder = temp;
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

// Every file and folder below `folder`: a file by its size and last write, a
// folder by its name alone (what it holds shows on its own). Not followed: the
// links Wine makes from the user's folders to the Unix home folder, which is
// not the prefix, and the `skipped` folders. Idle runs changed no file on
// drive C:, so nothing of Wine's own needs leaving out here.
void WalkFiles(const std::string& folder, const std::vector<std::string>& skipped, Snapshot& snapshot) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        const std::string path = folder + "\\" + name;
        if (name == "." || name == ".." ||
            std::any_of(skipped.begin(), skipped.end(),
                        [&](const std::string& s) { return IsAtOrBelow(path, s); }))
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            snapshot[{path, std::nullopt}] = "folder";
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) WalkFiles(path, skipped, snapshot);
            continue;
        }
        std::ostringstream content;
        content << "file of " << found.nFileSizeLow << " bytes, written at "
                << found.ftLastWriteTime.dwHighDateTime << ":" << found.ftLastWriteTime.dwLowDateTime;
        snapshot[{path, std::nullopt}] = content.str();
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

bool SamePath(const std::string& a, const std::string& b) {
    return a.size() == b.size() && IsAtOrBelow(a, b);
}

bool IsWineOwn(const Change& change) {
    return std::any_of(std::begin(kWineOwnKeys), std::end(kWineOwnKeys),
                       [&](const char* key) { return IsAtOrBelow(change.item.path, key); });
}

bool IsWriteOf(const Change& change, const Value& value) {
    if (!change.after || !change.item.value || !SamePath(*change.item.value, value.name)) return false;
    const std::vector<std::string> paths = testreg::SnapshotPaths(value.root, value.key);
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& p) { return SamePath(change.item.path, p); });
}

// A new key that holds one of the values, or lies above one and was created with it.
bool IsKeyMadeFor(const Change& change, const Values& values) {
    if (change.item.value || change.before || !change.after) return false;
    return std::any_of(values.begin(), values.end(), [&](const Value& value) {
        const std::vector<std::string> paths = testreg::SnapshotPaths(value.root, value.key);
        return std::any_of(paths.begin(), paths.end(),
                           [&](const std::string& p) { return IsAtOrBelow(p, change.item.path); });
    });
}

class Containment;

struct Mode {
    const char* name;
    // Before the first snapshot: the state the run starts from.
    void (*prepare)(Containment&);
    // Runs the program (answering its dialogs) until it has ended.
    void (*run)(Containment&);
    // What the run is meant to write: values, and files and folders (each a full path).
    Values (*values)();
    std::vector<std::string> (*files)(const Containment&);
};

class Containment : public e2e::EndToEnd, public testing::WithParamInterface<Mode> {
public:
    Containment() {
        store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
        store.SetConduits({"MEMO", "DATE"});
        testdb::Write(file, "Memo");
    }

    // The registry, the prefix's drive C: and the program's folder. Left out:
    // the scratch folders of other tests, which stand-in installers they
    // started may still be writing to.
    Snapshot Take() const {
        Snapshot snapshot = testreg::SnapshotRegistry();
        std::vector<std::string> othersScratch;
        const std::string temp = TempFolder();
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA((temp + "\\pelorin-*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string path = temp + "\\" + found.cFileName;
                if (!SamePath(path, store.Folder()) && !SamePath(path, installer.folder) &&
                    !SamePath(path, fileFolder))
                    othersScratch.push_back(path);
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        WalkFiles("C:", othersScratch, snapshot);
        WalkFiles(driver::BinFolder(), {}, snapshot);
        return snapshot;
    }

    // Pelorin with a tail; in the dialog with that caption, list entry `item` (-1: none) is chosen and
    // `button` pressed.
    void RunAnswering(const std::string& tail, const char* caption, int button, int item = -1) {
        driver::Process process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        const HWND window = driver::WaitForWindow(process.id(), caption);
        ASSERT_NE(window, nullptr) << caption;
        if (item >= 0) driver::SelectComboItem(window, 1008, item);
        driver::Click(window, button);
        EXPECT_EQ(process.Wait(20000), 0);
    }

    long Run(const std::string& tail) { return RunPelorin(tail); }
    std::string StoreFile(const std::string& name) const { return store.Folder() + "\\" + name; }
    std::string InstallerLog() const { return installer.folder + "\\InstApp-started.log"; }

    e2e::InstallerCopy installer{"Containment Installer"};
    std::string fileFolder = teststore::MakeScratchFolder("Containment Files");
    std::string file = fileFolder + "\\Memo.prc";
};

void DontAsk(Containment&) {
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
}

void DontAskAndAnInstaller(Containment& t) {
    DontAsk(t);
    testreg::SetText(HKEY_CURRENT_USER, kDesktopCore, "Path", t.installer.folder);
}

TEST_P(Containment, ChangesOnlyWhatTheModeIsMeantToWrite) {
    const Mode& mode = GetParam();
    mode.prepare(*this);
    const Snapshot before = Take();
    mode.run(*this);
    const Snapshot after = Take();

    // Each value and file the mode is meant to write must change, and nothing else may.
    struct Expected {
        std::string what;
        std::function<bool(const Change&)> matches;
        bool seen;
    };
    std::vector<Expected> expected;
    const Values values = mode.values();
    for (const Value& v : values)
        expected.push_back(
            {v.key + " [" + v.name + "]", [v](const Change& c) { return IsWriteOf(c, v); }, false});
    for (const std::string& f : mode.files(*this))
        expected.push_back(
            {f, [f](const Change& c) { return !c.item.value && SamePath(c.item.path, f); }, false});

    std::ostringstream report;
    bool contained = true;
    for (const Change& change : testreg::Diff(before, after)) {
        if (IsWineOwn(change)) continue;
        bool meant = IsKeyMadeFor(change, values);
        for (Expected& e : expected) {
            if (!e.matches(change)) continue;
            e.seen = true;
            meant = true;
        }
        report << (meant ? "    " : "NOT ") << change << "\n";
        contained = contained && meant;
    }
    for (const Expected& e : expected) {
        if (e.seen) continue;
        report << "MISSING " << e.what << "\n";
        contained = false;
    }
    EXPECT_TRUE(contained) << mode.name << ": the changes (NOT: not meant to happen):\n" << report.str();
}

std::vector<std::string> NoFiles(const Containment&) {
    return {};
}

const Mode kModes[] = {
    {"WineAloneStartingTheInstallerStandIn", [](Containment&) {},
     [](Containment& t) {
         EXPECT_EQ(driver::Run("\"" + t.installer.exe + "\""), 0);
         EXPECT_EQ(t.installer.Starts().size(), 1u);
     },
     [] { return Values{}; },
     [](const Containment& t) { return std::vector<std::string>{t.InstallerLog()}; }},
    {"RegisterOnlyWithDontAskSet", DontAsk, [](Containment& t) { EXPECT_EQ(t.Run("/i"), 0); },
     ApplicationEntry, NoFiles},
    {"RegisterOnlyAnsweringYes", [](Containment&) {},
     [](Containment& t) { t.RunAnswering("/i", "Make Default?", 1011); }, Registration, NoFiles},
    {"NoArgumentsReadyingUsersAndStartingTheInstaller", DontAskAndAnInstaller,
     [](Containment& t) {
         EXPECT_EQ(t.Run(""), 0);
         EXPECT_EQ(t.installer.Starts().size(), 1u);
     },
     [] {
         return Plus(ApplicationEntry(), {{HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"}});
     },
     [](const Containment& t) {
         return std::vector<std::string>{t.StoreFile("calls.log"), t.StoreFile("sync-store.ini"),
                                         t.InstallerLog()};
     }},
    {"InstallingAFileForOneUser", DontAsk,
     [](Containment& t) { t.RunAnswering("\"" + t.file + "\"", product::kCaption, 1001, 2); },
     [] {
         return Plus(ApplicationEntry(), {{HKEY_CURRENT_USER, "Software\\Pelorin", "LastUser"},
                                          {HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"}});
     },
     [](const Containment& t) {
         return std::vector<std::string>{t.StoreFile("calls.log"),
                                         t.StoreFile("sync-store.ini"),
                                         t.StoreFile("Users"),
                                         t.StoreFile("Users\\Grace"),
                                         t.StoreFile("Users\\Grace\\Install"),
                                         t.StoreFile("Users\\Grace\\Install\\Memo.prc")};
     }},
    {"HandingTheTypesBack",
     [](Containment& t) {
         // As the program left them when it became the opener.
         DontAskAndAnInstaller(t);
         const std::string exe = driver::PelorinExe();
         for (const auto& [extension, progId] : kTypes) {
             testreg::SetText(HKEY_CURRENT_USER, kFileExts + std::string(extension), "Application",
                              "Pelorin.exe");
             testreg::SetText(HKEY_CLASSES_ROOT, progId + std::string("\\Shell\\open\\command"), "",
                              "\"" + exe + "\" \"%1\"");
             testreg::SetText(HKEY_CLASSES_ROOT, progId + std::string("\\DefaultIcon"), "", exe + ",0");
         }
     },
     [](Containment& t) { EXPECT_EQ(t.Run("/u"), 0); }, HandBack, NoFiles},
};

INSTANTIATE_TEST_SUITE_P(Modes, Containment, testing::ValuesIn(kModes), CaseName<Mode>);

}  // namespace
