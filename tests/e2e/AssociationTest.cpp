// Becoming the default opener: the prompt at start, registering the three
// types, opening files through the real shell, and handing the types back.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/AssociationStandIns.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testreg::GetRaw;
using testreg::TextValue;

constexpr char kPromptCaption[] = "Make Default?";
constexpr int kYes = 1011;
constexpr int kNo = 1010;
constexpr int kDontAsk = 1012;

struct FileType {
    const char* extension;
    const char* progId;
    const char* friendlyName;
};
const FileType kTypes[] = {
    {".pdb", "pdbFile", "Palm Database"},
    {".pqa", "pqaFile", "Palm Query Application"},
    {".prc", "prcFile", "Palm Application"},
};

std::string FileExtsKey(const char* extension) {
    return std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\") + extension;
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

class Association : public e2e::EndToEnd {
protected:
    Association() { store.SetUsers({"Grace"}); }

    // Starts Pelorin with a tail; returns its prompt, or nullptr when none came.
    HWND StartAndWaitForPrompt(const std::string& tail, DWORD timeoutMs = 20000) {
        process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        return driver::WaitForWindow(process.id(), kPromptCaption, timeoutMs);
    }

    // A start with "/i" whose prompt, if it comes, is answered; returns whether it came.
    bool RegisterOnlyAnswering(int button, bool tick) {
        const HWND prompt = StartAndWaitForPrompt("/i");
        if (prompt == nullptr) return false;
        if (tick) SendMessageA(GetDlgItem(prompt, kDontAsk), BM_CLICK, 0, 0);
        driver::Click(prompt, button);
        EXPECT_EQ(process.Wait(20000), 0);
        return true;
    }

    // A start with "/i" that must end without showing anything.
    void ExpectNoPrompt(const std::string& tail) {
        process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        EXPECT_EQ(process.Wait(20000), 0) << "a run that shows no prompt ends by itself";
    }

    static void ExpectRegistered(const std::string& exePath) {
        for (const FileType& type : kTypes) {
            const std::string progId = type.progId;
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, type.extension, ""), TextValue(progId));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId, ""), TextValue(type.friendlyName));
            EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(type.extension), "Application"),
                      TextValue("Pelorin.exe"));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId + "\\DefaultIcon", ""), TextValue(exePath + ",0"));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId + "\\Shell\\open\\command", ""),
                      TextValue("\"" + exePath + "\" \"%1\""));
        }
    }

    static void ExpectNothingRegistered() {
        for (const FileType& type : kTypes) {
            // The extension's key holds the program's offer (OpenWithProgids) from every start.
            EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, type.extension), std::vector<std::string>{})
                << type.extension;
            EXPECT_FALSE(testreg::KeyExists(HKEY_CLASSES_ROOT, type.progId)) << type.progId;
            EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, FileExtsKey(type.extension)))
                << type.extension;
        }
    }

    // Opens a file as a double-click does (or as the class given opens it), installs it for
    // Grace and waits for the end;
    // returns the queueing calls the library received.
    std::vector<std::string> InstallForGraceThroughTheShell(const std::wstring& file,
                                                            const wchar_t* fileClass = nullptr) {
        HANDLE opened = nullptr;
        if (e2e::OpenThroughTheShell(file, &opened, fileClass) == 0) {
            ADD_FAILURE() << "the shell started nothing";
            return {};
        }
        const HWND dialog = driver::WaitForWindow(GetProcessId(opened), product::kCaption);
        if (dialog != nullptr) {
            store.TakeCalls();
            driver::SelectComboItem(dialog, 1008, 1);
            driver::Click(dialog, 1001);
        } else {
            ADD_FAILURE() << "no install dialog";
        }
        WaitForSingleObject(opened, 20000);
        CloseHandle(opened);
        return store.CallsOf("INSTAIDE 106");
    }

    // Each file opened through the shell starts Pelorin on it, whose Install queues it for Grace.
    void ExpectEachOpensInPelorin(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            const std::vector<std::string> queued = InstallForGraceThroughTheShell(driver::Widen(file));
            ASSERT_EQ(queued.size(), 1u) << file;
            EXPECT_EQ(queued[0], "INSTAIDE 106 user=\"Grace\" path=\"" + file + "\" -> 1");
        }
    }

    driver::Process process;
};

TEST_F(Association, TheFirstStartAsksAndYesRegistersTheThreeTypes) {
    const HWND prompt = StartAndWaitForPrompt("/i");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(driver::FocusedControlId(prompt), kYes);
    EXPECT_TRUE(e2e::IsCentredInWorkArea(prompt));
    EXPECT_EQ(SendMessageA(GetDlgItem(prompt, kDontAsk), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    driver::Click(prompt, kYes);
    EXPECT_EQ(process.Wait(20000), 0);

    ExpectRegistered(driver::PelorinExe());
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk").exists);
    // All three are ours now: no more asking.
    ExpectNoPrompt("/i");
}

TEST_F(Association, NoEscapeAndTheCloseBoxRegisterNothingAndAskAgain) {
    for (const e2e::Dismissal& a : e2e::WaysToDismiss("No", kNo)) {
        const HWND prompt = StartAndWaitForPrompt("/i");
        ASSERT_NE(prompt, nullptr) << a.what;
        a.act(prompt);
        EXPECT_EQ(process.Wait(20000), 0) << a.what;
        ExpectNothingRegistered();
        EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk").exists) << a.what;
    }
}

TEST_F(Association, ATickedBoxStoresDontAskAndThePromptNeverComesBack) {
    for (int button : {kYes, kNo}) {
        e2e::ClearProgramKeys();
        ASSERT_TRUE(RegisterOnlyAnswering(button, true));
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk"), testreg::NumberValue(1));
        // Not ours any more, but the user asked not to be asked.
        testreg::SetText(HKEY_CURRENT_USER, FileExtsKey(".pqa"), "Application", "Other.exe");
        ExpectNoPrompt("/i");
    }
}

TEST_F(Association, APromptAnsweredWithTheBoxClearComesBackWhileATypeIsNotOurs) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    testreg::SetText(HKEY_CURRENT_USER, FileExtsKey(".prc"), "Application", "Other.exe");
    EXPECT_TRUE(RegisterOnlyAnswering(kNo, false));
    EXPECT_TRUE(RegisterOnlyAnswering(kNo, false));
}

TEST_F(Association, HandingBackWithNoInstallerChangesOnlyTheChosenPrograms) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::string shellKey = "Applications\\Pelorin.exe\\shell";
    std::vector<testreg::RawValue> before;
    const auto snapshot = [&] {
        std::vector<testreg::RawValue> values = {GetRaw(HKEY_CLASSES_ROOT, shellKey, ""),
                                                 GetRaw(HKEY_CLASSES_ROOT, shellKey, "FriendlyCache"),
                                                 GetRaw(HKEY_CLASSES_ROOT, shellKey + "\\open\\command", "")};
        for (const FileType& type : kTypes) {
            const std::string progId = type.progId;
            for (const std::string& key : {std::string(type.extension), progId, progId + "\\DefaultIcon",
                                           progId + "\\Shell\\open\\command"})
                values.push_back(GetRaw(HKEY_CLASSES_ROOT, key, ""));
        }
        return values;
    };
    before = snapshot();
    // Asking is on, and no type is ours after this: still nothing may be shown.
    ExpectNoPrompt("/u");

    EXPECT_EQ(snapshot(), before);
    for (const FileType& type : kTypes)
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(type.extension), "Application"),
                  TextValue("InstApp.exe"));
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk").exists);
}

// Handheld databases of the three types in a new folder whose name holds a blank.
std::vector<std::string> MakeFiles(const std::string& label) {
    const std::string folder = teststore::MakeScratchFolder(label);
    std::vector<std::string> files;
    for (const FileType& type : kTypes) {
        files.push_back(folder + "\\My File" + type.extension);
        testdb::Write(files.back(), "My File");
    }
    return files;
}

// Each file opened through the shell starts the installer on it.
void ExpectEachOpensIn(const e2e::InstallerCopy& installer, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        HANDLE opened = nullptr;
        ASSERT_NE(e2e::OpenThroughTheShell(driver::Widen(file), &opened), 0u) << file;
        WaitForSingleObject(opened, 20000);
        CloseHandle(opened);
    }
    const std::vector<std::string> starts = installer.Starts(files.size());
    ASSERT_EQ(starts.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(starts[i].substr(0, starts[i].find("] module=") + 1),
                  "cmdline=[\"" + installer.exe + "\" \"" + files[i] + "\"]");
}

TEST_F(Association, ThroughTheShellOurFilesOpenInPelorinAndAfterHandingBackInTheInstaller) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::vector<std::string> files = MakeFiles("Shell Files");
    ExpectEachOpensInPelorin(files);

    e2e::InstallerCopy installer("Desktop Folder");
    testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                     installer.folder);
    EXPECT_EQ(RunPelorin("/u"), 0);
    for (const FileType& type : kTypes)
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(type.extension), "Application"),
                  TextValue("InstApp.exe"));
    ExpectEachOpensIn(installer, files);
}

// ---- The candidate entries: the program offered under "Open with" and in the
// default-apps settings by classes of its own, which name only the program,
// whoever the shared classes name.

std::string OwnClass(const FileType& type) {
    return std::string("Pelorin") + type.extension;
}

struct ProfileCase {
    const char* name;
    // As an earlier version left the profile: the shared classes offered under
    // OpenWithProgids, which may be the sync software's own offer too.
    bool carriesSharedClassOffers;
};

void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.name;
}

class CandidateEntries : public Association, public testing::WithParamInterface<ProfileCase> {
protected:
    CandidateEntries() : installer("Candidate Installer") {
        testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                         installer.folder);
        if (!GetParam().carriesSharedClassOffers) return;
        for (const FileType& type : kTypes) {
            testreg::SetText(HKEY_CLASSES_ROOT, type.extension + std::string("\\OpenWithProgids"),
                             type.progId, "");
            testreg::SetText(HKEY_CURRENT_USER, kFileAssociations, type.extension, type.progId);
        }
    }

    // Every class the candidate entries name opens files in Pelorin; no start named a shared
    // class there, and the shared ones a profile carried are still offered.
    void ExpectEveryOfferOpensInPelorin(const char* when) {
        SCOPED_TRACE(when);
        const std::string exe = driver::PelorinExe();
        const auto opensInPelorin = [&](const std::string& progId) {
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId + "\\Shell\\open\\command", ""),
                      TextValue(Quoted(exe) + " \"%1\""))
                << progId;
        };
        for (const FileType& type : kTypes) {
            const std::string own = OwnClass(type);
            const std::string openWith = type.extension + std::string("\\OpenWithProgids");
            std::vector<std::string> offered = testreg::ValueNames(HKEY_CLASSES_ROOT, openWith);
            std::sort(offered.begin(), offered.end());
            std::vector<std::string> expected = {own};
            if (GetParam().carriesSharedClassOffers) expected.insert(expected.begin(), type.progId);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(offered, expected) << openWith;
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, openWith, own.c_str()), TextValue(""));
            opensInPelorin(own);
            EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kFileAssociations, type.extension), TextValue(own));
            // The class as the shell shows it: the type's name, Pelorin's icon, a selection taken whole.
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, own, ""), TextValue(type.friendlyName));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, own + "\\DefaultIcon", ""), TextValue(exe + ",0"));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, own + "\\Shell\\open", "MultiSelectModel"),
                      TextValue("Player"));
        }
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe", "FriendlyAppName"),
                  TextValue("Pelorin"));
    }

    static constexpr char kFileAssociations[] = "Software\\Pelorin\\Capabilities\\FileAssociations";
    e2e::InstallerCopy installer;
};

TEST_P(CandidateEntries, NameOnlyClassesThatOpenFilesInPelorinAfterAStartAndAfterHandingBack) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    ExpectEveryOfferOpensInPelorin("after a start");

    EXPECT_EQ(RunPelorin("/u"), 0);
    for (const FileType& type : kTypes)
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, type.progId + std::string("\\Shell\\open\\command"), ""),
                  TextValue(Quoted(installer.exe) + " \"%1\""))
            << "the shared class is the installer's again";
    ExpectEveryOfferOpensInPelorin("after handing back");
}

INSTANTIATE_TEST_SUITE_P(Profiles, CandidateEntries,
                         testing::Values(ProfileCase{"New", false},
                                         ProfileCase{"CarryingSharedClassOffers", true}),
                         CaseName<ProfileCase>);

TEST_F(Association, AfterHandingBackPelorinChosenUnderOpenWithStillOpensAFileInPelorin) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    e2e::InstallerCopy installer("Open With Installer");
    testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                     installer.folder);
    EXPECT_EQ(RunPelorin("/u"), 0);
    // Not the opener any more: the prompt would come before the dialog.
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    const std::vector<std::string> files = MakeFiles("Open With Files");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::wstring ownClass = driver::Widen(OwnClass(kTypes[i]));
        const std::vector<std::string> queued =
            InstallForGraceThroughTheShell(driver::Widen(files[i]), ownClass.c_str());
        ASSERT_EQ(queued.size(), 1u) << files[i];
        EXPECT_EQ(queued[0], "INSTAIDE 106 user=\"Grace\" path=\"" + files[i] + "\" -> 1");
    }
    // A plain double-click, as the extension's class says, starts the installer.
    ExpectEachOpensIn(installer, files);
}

// ---- Machine-wide classes that a standard user may only read, as the sync
// software's setup, run elevated, leaves them.

const std::string kUserClasses = "Software\\Classes\\";
constexpr char kOtherInstallerCommand[] = "InstallBuddy.Document\\shell\\open\\command";

TEST_F(Association, WhereTheMachinesClassesRefuseWritingYesLandsInTheUsersOwnAndLasts) {
    e2e::InstallerCopy installer("Machine Installer");
    const std::string installerCommand = Quoted(installer.exe) + " \"%1\"";
    const struct {
        std::string key;
        std::string text;
    } machine[] = {
        {".prc", "prcFile"},
        {"prcFile", "Palm Application"},
        {"prcFile\\DefaultIcon", installer.exe + ",0"},
        {"prcFile\\Shell\\open\\command", installerCommand},
        {kOtherInstallerCommand, installerCommand},
    };
    // All written before any is made read-only: Wine makes only one new level below a read-only key.
    for (const auto& m : machine) testreg::SetText(HKEY_CLASSES_ROOT, m.key, "", m.text);
    for (const auto& m : machine) ReadOnly(HKEY_CLASSES_ROOT, m.key);
    const auto expectMachineUntouched = [&] {
        for (const auto& m : machine)
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, m.key, ""), TextValue(m.text)) << m.key;
    };
    const std::string exe = driver::PelorinExe();

    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserClasses + "prcFile\\DefaultIcon", ""), TextValue(exe + ",0"));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserClasses + "prcFile\\Shell\\open\\command", ""),
              TextValue(Quoted(exe) + " \"%1\""));
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, kUserClasses + ".prc", "").exists)
        << "the machine's names our class";
    expectMachineUntouched();
    // The registration took: the second start does not ask.
    ExpectNoPrompt("/i");

    // Handing back finds the installer from its read-only, machine-wide command.
    ExpectNoPrompt("/u");
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(".prc"), "Application"), TextValue("InstApp.exe"));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserClasses + "prcFile\\Shell\\open\\command", ""),
              TextValue(installerCommand));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserClasses + "prcFile\\DefaultIcon", ""),
              TextValue(installer.exe + ",0"));
    expectMachineUntouched();
    // And starting without a file starts it.
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(installer.Starts().size(), 1u);
}

// For its lifetime this process's classes root is the user's own layer of the
// classes, which Windows' merged view shows first: Wine's shell reads the
// classes root alone.
class UsersLayerAsClassesRoot {
public:
    UsersLayerAsClassesRoot() {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes", 0, nullptr, 0, KEY_READ, nullptr, &key_,
                        nullptr);
        RegOverridePredefKey(HKEY_CLASSES_ROOT, key_);
    }
    ~UsersLayerAsClassesRoot() {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        RegCloseKey(key_);
    }
    UsersLayerAsClassesRoot(const UsersLayerAsClassesRoot&) = delete;
    UsersLayerAsClassesRoot& operator=(const UsersLayerAsClassesRoot&) = delete;

private:
    HKEY key_ = nullptr;
};

TEST_F(Association, ThroughTheShellTheUsersOwnClassesOpenOurFilesAndAfterHandingBackTheInstaller) {
    // Machine-wide, every type opens as another installer's document, and none of it may be written.
    e2e::InstallerCopy installer("Other Installer");
    const std::string installerCommand = Quoted(installer.exe) + " \"%1\"";
    testreg::SetText(HKEY_CLASSES_ROOT, kOtherInstallerCommand, "", installerCommand);
    ReadOnly(HKEY_CLASSES_ROOT, kOtherInstallerCommand);
    for (const FileType& type : kTypes) {
        const std::string command = type.progId + std::string("\\Shell\\open\\command");
        testreg::SetText(HKEY_CLASSES_ROOT, type.extension, "", "InstallBuddy.Document");
        testreg::SetText(HKEY_CLASSES_ROOT, command, "", installerCommand);
        ReadOnly(HKEY_CLASSES_ROOT, type.extension);
        ReadOnly(HKEY_CLASSES_ROOT, command);
    }
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::vector<std::string> files = MakeFiles("User Classes Files");

    const UsersLayerAsClassesRoot usersLayer;
    ExpectEachOpensInPelorin(files);
    EXPECT_EQ(RunPelorin("/u"), 0);
    ExpectEachOpensIn(installer, files);
}

// ---- A choice of the user's own naming another program: after Yes, the
// system's own place where the user changes it.

struct PageCase {
    const char* name;
    // The version Wine tells Pelorin.exe: one Wine names, or, where Wine 8 names none (Windows
    // 11), the prefix's own version, build and revision, which a process started meanwhile is told.
    const char* wineVersion;
    const char* build;
    DWORD revision;
    bool dialogFails;         // the Set Associations dialog's launch fails (Wine's chooser then does nothing)
    bool dialog;              // the Set Associations dialog, for the registered name
    const char* settingsUri;  // the settings page, or nullptr
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class UsersChoicePage : public Association, public testing::WithParamInterface<PageCase> {
protected:
    // A stand-in for what Wine lacks, registered in this prefix for the test: the settings' URL
    // protocol, answered by a copy of the installer stand-in that notes its command line. The
    // dialog's stand-in, registered in every test prefix, notes the name it is given.
    UsersChoicePage()
        : settings("Settings Page"), dialogLog(teststore::MakeScratchFolder("Dialog") + "\\launches.log") {
        testreg::SetText(HKEY_CLASSES_ROOT, kProtocol, "", "URL:ms-settings");
        testreg::SetText(HKEY_CLASSES_ROOT, kProtocol, "URL Protocol", "");
        testreg::SetText(HKEY_CLASSES_ROOT, kProtocol + std::string("\\shell\\open\\command"), "",
                         Quoted(settings.exe) + " \"%1\"");
        testreg::SetText(HKEY_CURRENT_USER, standins::kAssociationDialogKey, "Log", dialogLog);
        if (GetParam().dialogFails)
            testreg::SetNumber(HKEY_CURRENT_USER, standins::kAssociationDialogKey, "Launch",
                               static_cast<DWORD>(E_FAIL));
        if (GetParam().wineVersion != nullptr) {
            testreg::SetText(HKEY_CURRENT_USER, kWineVersion, "Version", GetParam().wineVersion);
        } else {
            testreg::SetText(HKEY_LOCAL_MACHINE, kPrefixVersion, "CurrentVersion", "10.0");
            testreg::SetText(HKEY_LOCAL_MACHINE, kPrefixVersion, "CurrentBuildNumber", GetParam().build);
            testreg::SetNumber(HKEY_LOCAL_MACHINE, kPrefixVersion, "UBR", GetParam().revision);
        }
    }
    ~UsersChoicePage() override {
        for (const auto& [name, value] : prefixVersion) {
            if (value.exists)
                testreg::SetRaw(HKEY_LOCAL_MACHINE, kPrefixVersion, name, value.type, value.bytes.data(),
                                static_cast<DWORD>(value.bytes.size()));
            else
                RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kPrefixVersion, name);
        }
        testreg::DeleteTree(HKEY_CURRENT_USER, kWineVersion);
        testreg::DeleteTree(HKEY_CLASSES_ROOT, kProtocol);
    }

    static constexpr char kProtocol[] = "ms-settings";
    static constexpr char kWineVersion[] = "Software\\Wine\\AppDefaults\\Pelorin.exe";
    static constexpr char kPrefixVersion[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";

    // The prefix's own version, as it was before the test.
    const std::pair<const char*, testreg::RawValue> prefixVersion[3] = {
        {"CurrentVersion", GetRaw(HKEY_LOCAL_MACHINE, kPrefixVersion, "CurrentVersion")},
        {"CurrentBuildNumber", GetRaw(HKEY_LOCAL_MACHINE, kPrefixVersion, "CurrentBuildNumber")},
        {"UBR", GetRaw(HKEY_LOCAL_MACHINE, kPrefixVersion, "UBR")}};
    e2e::InstallerCopy settings;
    std::string dialogLog;
};

// The page's starts seen by the settings' stand-in: the command line it was started with.
std::vector<std::string> PagesStarted(const e2e::InstallerCopy& settings) {
    std::vector<std::string> pages;
    for (const std::string& start : settings.Starts())
        pages.push_back(start.substr(0, start.find("] module=") + 1));
    return pages;
}

std::vector<std::string> PageStart(const e2e::InstallerCopy& settings, const char* uri) {
    if (uri == nullptr) return {};
    return {"cmdline=[" + Quoted(settings.exe) + " \"" + uri + "\"]"};
}

TEST_P(UsersChoicePage, YesOpensTheSystemsPlaceForTheChoiceAndThePromptStillComes) {
    const PageCase& c = GetParam();
    const std::string userChoice = FileExtsKey(".prc") + "\\UserChoice";
    testreg::SetText(HKEY_CURRENT_USER, userChoice, "Progid", "Other.prc");
    ReadOnly(HKEY_CURRENT_USER, userChoice);

    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    ExpectRegistered(driver::PelorinExe());
    const std::vector<std::string> names = teststore::ReadLines(dialogLog);
    EXPECT_EQ(names, c.dialog ? std::vector<std::string>{"name=[Pelorin]"} : std::vector<std::string>{});
    // The page's start, or, when none is due, long enough for a wrong one to show.
    EXPECT_EQ(PagesStarted(settings), PageStart(settings, c.settingsUri));
    // The choice still names the other program, so the next start offers again.
    EXPECT_TRUE(RegisterOnlyAnswering(kNo, false));
}

TEST_P(UsersChoicePage, YesOpensThePlaceWhereTheSystemSaysAnotherOpensTheTypeAndNoneWhereItSaysPelorin) {
    const PageCase& c = GetParam();
    // No choice in the registry: what the system answers (from a choice Pelorin cannot read, as a
    // later Windows' own) alone says that another program opens ".prc".
    testreg::SetText(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey, ".prc", "Other.prc");
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    ExpectRegistered(driver::PelorinExe());
    EXPECT_EQ(teststore::ReadLines(dialogLog),
              c.dialog ? std::vector<std::string>{"name=[Pelorin]"} : std::vector<std::string>{});
    EXPECT_EQ(PagesStarted(settings), PageStart(settings, c.settingsUri));
    // XP has no answer: there, registering was all; elsewhere the next start asks again.
    if (c.wineVersion != nullptr && std::string(c.wineVersion) == "winxp")
        ExpectNoPrompt("/i");
    else
        EXPECT_TRUE(RegisterOnlyAnswering(kNo, false));

    // The system answering Pelorin's own class (chosen in Open with, say): asked again, Yes opens nothing.
    testreg::SetText(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey, ".prc", "Pelorin.prc");
    DeleteFileA(dialogLog.c_str());
    const std::size_t pagesBefore = settings.Starts(0).size();
    const HWND prompt = StartAndWaitForPrompt("/ask");
    ASSERT_NE(prompt, nullptr);
    driver::Click(prompt, kYes);
    // Pelorin opens every type now, which "/ask" says in a word of its own.
    const HWND told = driver::WaitForWindow(process.id(), "Pelorin", 20000);
    ASSERT_NE(told, nullptr);
    driver::Click(told, IDOK);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_EQ(teststore::ReadLines(dialogLog), std::vector<std::string>{});
    EXPECT_EQ(settings.Starts(pagesBefore + 1).size(), pagesBefore);
    ExpectNoPrompt("/i");
}

// The setup's registration for every user, while this lives.
class MachineRegistration {
public:
    MachineRegistration() {
        testreg::SetText(HKEY_LOCAL_MACHINE, kRegistered, "Pelorin", "Software\\Pelorin\\Capabilities");
    }
    ~MachineRegistration() { RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kRegistered, "Pelorin"); }
    MachineRegistration(const MachineRegistration&) = delete;
    MachineRegistration& operator=(const MachineRegistration&) = delete;

    static constexpr char kRegistered[] = "Software\\RegisteredApplications";
};

TEST_P(UsersChoicePage,
       WithTheSetupsRegistrationAStartRegistersNoneOfItsOwnAndWindows11OpensTheMachinesPage) {
    const PageCase& c = GetParam();
    const MachineRegistration machine;
    const std::string userChoice = FileExtsKey(".prc") + "\\UserChoice";
    testreg::SetText(HKEY_CURRENT_USER, userChoice, "Progid", "Other.prc");
    ReadOnly(HKEY_CURRENT_USER, userChoice);

    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, MachineRegistration::kRegistered, "Pelorin").exists);
    EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, "Software\\Pelorin\\Capabilities"));
    EXPECT_EQ(teststore::ReadLines(dialogLog),
              c.dialog ? std::vector<std::string>{"name=[Pelorin]"} : std::vector<std::string>{});
    std::string page = c.settingsUri != nullptr ? c.settingsUri : "";
    const std::string user = "registeredAppUser=";
    if (page.find(user) != std::string::npos)
        page.replace(page.find(user), user.size(), "registeredAppMachine=");
    EXPECT_EQ(PagesStarted(settings), PageStart(settings, c.settingsUri ? page.c_str() : nullptr));
}

constexpr char kGeneralPage[] = "ms-settings:defaultapps";
constexpr char kOwnPage[] = "ms-settings:defaultapps?registeredAppUser=Pelorin";

INSTANTIATE_TEST_SUITE_P(
    Versions, UsersChoicePage,
    testing::Values(PageCase{"WindowsXP_Nothing", "winxp", nullptr, 0, false, false, nullptr},
                    PageCase{"Windows7_TheDialog", "win7", nullptr, 0, false, true, nullptr},
                    // Then the system's chooser, which Wine's is a stub of: nothing more shows.
                    PageCase{"Windows7_TheDialogFailing", "win7", nullptr, 0, true, true, nullptr},
                    PageCase{"Windows81_TheDialog", "win81", nullptr, 0, false, true, nullptr},
                    PageCase{"Windows10_DefaultApps", "win10", nullptr, 0, false, false, kGeneralPage},
                    PageCase{"Windows11_21H2BeforeTheUpdate_DefaultApps", nullptr, "22000", 1816, false,
                             false, kGeneralPage},
                    PageCase{"Windows11_21H2FromTheUpdate_OurOwnPage", nullptr, "22000", 1817, false, false,
                             kOwnPage},
                    PageCase{"Windows11_23H2_OurOwnPage", nullptr, "22631", 0, false, false, kOwnPage}),
    CaseName<PageCase>);

// A new handheld database at that wide path, with its folders.
void MakeFileAt(const std::wstring& path) {
    for (std::size_t slash = path.find(L'\\', 3); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1))
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    testdb::Write(path, "Memo");
}

// The long form of a path as the system finds it; empty when it names nothing.
std::wstring LongPath(const std::wstring& path) {
    wchar_t found[MAX_PATH] = {};
    const DWORD length = GetLongPathNameW(path.c_str(), found, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(found, length) : std::wstring();
}

TEST_F(Association, AFileNamedOutsideTheCodePageReachesTheLibraryByAPathThatNamesIt) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::wstring folder = driver::Widen(teststore::MakeScratchFolder("Names"));
    const struct {
        const char* what;
        std::wstring name;
        bool inCodePage;  // then the bytes are the path's own, as they always were
    } cases[] = {
        {"Japanese", L"\u65E5\u672C.prc", false},
        {"an emoji", L"\U0001F600.pdb", false},
        {"a Greek folder", L"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1\\Memo.pqa", false},
        {"a letter the code page only approximates", L"M\u0101ori.prc", false},
        {"a name the code page holds", L"Caf\u00E9 \u00DC.prc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring file = folder + L"\\" + c.name;
        MakeFileAt(file);
        const std::size_t queuedBefore = store.QueuedFiles("Grace").size();
        const std::vector<std::string> queued = InstallForGraceThroughTheShell(file);
        ASSERT_EQ(queued.size(), 1u);
        const std::string prefix = "INSTAIDE 106 user=\"Grace\" path=\"";
        ASSERT_EQ(queued[0].rfind(prefix, 0), 0u) << queued[0];
        const std::string path = queued[0].substr(prefix.size(), queued[0].rfind("\" -> ") - prefix.size());
        if (c.inCodePage) {
            EXPECT_EQ(path, driver::Narrow(file));
        } else {
            EXPECT_EQ(path.find('?'), std::string::npos) << path;
            EXPECT_TRUE(LongPath(driver::Widen(path)) == file) << path << " names another file, or none";
        }
        EXPECT_EQ(store.QueuedFiles("Grace").size(), queuedBefore + 1) << "the library found the file";
    }
}

TEST_F(Association, AProgramInAFolderOutsideTheCodePageRegistersItselfByItsShortPath) {
    const std::wstring folder = driver::Widen(teststore::MakeScratchFolder("Program")) + L"\\\u65E5\u672C";
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* file : {L"Pelorin.exe", L"INSTAIDE.dll", L"CONDMGR.dll", L"UserData.dll"})
        CopyFileW((driver::Widen(driver::BinFolder()) + L"\\" + file).c_str(),
                  (folder + L"\\" + file).c_str(), FALSE);
    const std::wstring exe = folder + L"\\Pelorin.exe";
    wchar_t shortExe[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW(exe.c_str(), shortExe, MAX_PATH), 0u);
    ASSERT_TRUE(exe != shortExe) << "the folder has a short name of its own";

    process = driver::Start(L"\"" + exe + L"\" /i");
    const HWND prompt = driver::WaitForWindow(process.id(), kPromptCaption);
    ASSERT_NE(prompt, nullptr);
    driver::Click(prompt, kYes);
    EXPECT_EQ(process.Wait(20000), 0);
    ExpectRegistered(driver::Narrow(shortExe));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\shell\\open\\command", ""),
              TextValue("\"" + driver::Narrow(shortExe) + "\" \"%1\""));
}

}  // namespace
