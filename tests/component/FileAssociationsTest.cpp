// The shell association of the file types: registering, testing, handing back.
#include "registry/FileAssociations.h"
#include "tests/support/AssociationStandIns.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testreg::GetRaw;
using testreg::TextValue;

constexpr char kExe[] = "C:\\Program Files\\Pelorin\\Pelorin.exe";
// Quotes around the path are needed because it contains a space, and quotes around %1 keep a file
// name with spaces in one argument.
constexpr char kQuotedCommand[] = "\"C:\\Program Files\\Pelorin\\Pelorin.exe\" \"%1\"";
// The per-user Explorer key of .prc alone. The tests use its "Application" value and its
// UserChoice and UserChoiceLatest subkeys.
const std::string kFileExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.prc";
// The user's own layer of the classes: what stands here shows through HKEY_CLASSES_ROOT over the
// machine's entry of the same name. The trailing backslash lets a class key be appended directly.
const std::string kUserClasses = "Software\\Classes\\";

class FileAssociations : public testing::Test {
protected:
    // The result is dropped here; tests that care whether anything changed call
    // assoc::RegisterHandler themselves.
    void Register(const char* exePath = kExe) {
        assoc::RegisterHandler(".prc", "prcFile", "Palm Application", exePath);
    }
    bool IsDefault(const char* exePath = kExe) { return assoc::IsDefaultHandler(".prc", "prcFile", exePath); }
    // The five entries registering writes, with the chosen program as given.
    void ExpectRegistered(const char* chosenProgram = "Pelorin.exe") {
        // The entries lie in two roots: four class entries under HKEY_CLASSES_ROOT, and the chosen
        // program under the user's Explorer key. Only the chosen program varies, for tests in
        // which that key refuses the write.
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, ".prc", ""), TextValue("prcFile"));
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile", ""), TextValue("Palm Application"));
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kFileExts, "Application"), TextValue(chosenProgram));
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\DefaultIcon", ""), TextValue(std::string(kExe) + ",0"));
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\Shell\\open\\command", ""), TextValue(kQuotedCommand));
    }

    // GoogleTest builds a new fixture for each test, so entries written by one test do not carry
    // over through this member.
    testreg::ScratchRegistry registry;
};

// What registering again reports after one stored entry was changed from
// what registering writes: anything but the same REG_SZ bytes is a change,
// and the entry is written back.
struct StoredEntry {
    const char* what;
    DWORD type;
    std::string bytes;  // written with its size, no NUL added
    bool reportsChange;
};

TEST_F(FileAssociations, RegisteringAgainReportsAChangeOnlyWhenAnEntryDiffered) {
    // The first call finds an empty registry and reports a change; the second finds its own
    // entries and must report none.
    EXPECT_TRUE(assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe));
    EXPECT_FALSE(assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe));

    // The sizes count the terminating NUL: "prcFile" is seven letters, so the matching entry has 8
    // bytes. Type, length and letter case are each varied alone, and each of them must count as a
    // difference.
    const StoredEntry cases[] = {
        {"the same text", REG_SZ, std::string("prcFile", 8), false},
        {"expandable type", REG_EXPAND_SZ, std::string("prcFile", 8), true},
        {"a longer text", REG_SZ, std::string("prcFile2", 9), true},
        {"a shorter text", REG_SZ, std::string("prc", 4), true},
        {"other letter case", REG_SZ, std::string("PRCFILE", 8), true},
    };
    for (const StoredEntry& c : cases) {
        SCOPED_TRACE(c.what);
        // Written raw so that the type and the exact byte count are the case's own. Only .prc's
        // class is altered; the other four entries stay as registered.
        testreg::SetRaw(HKEY_CLASSES_ROOT, ".prc", "", c.type, c.bytes.data(),
                        static_cast<DWORD>(c.bytes.size()));
        EXPECT_EQ(assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe), c.reportsChange);
        // This also prepares the next case, which relies on the entry having been written back. If
        // it were not, a later case would start from the wrong state.
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, ".prc", ""), TextValue("prcFile"));
    }
}

TEST_F(FileAssociations, AnEntryThatCannotBeWrittenIsNoChange) {
    Register();
    // The differing value has to be stored before the key becomes read-only. The entry then
    // differs from what registering would write, yet the result must be false because nothing was
    // altered.
    testreg::SetText(HKEY_CURRENT_USER, kFileExts, "Application", "Other.exe");
    testreg::MakeReadOnly(HKEY_CURRENT_USER, kFileExts);
    EXPECT_FALSE(assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kFileExts, "Application"), TextValue("Other.exe"));
}

TEST_F(FileAssociations, ClassKeysThatRefuseWritingGetTheirEntriesInTheUsersLayer) {
    // As a sync software's setup, run elevated, leaves them for a standard user.
    const std::string command = "prcFile\\Shell\\open\\command";
    const std::string installerCommand = "\"C:\\Palm\\InstApp.exe\" \"%1\"";
    // The two locked keys differ on purpose: .prc already names the right class, while the command
    // names another program. Only the second needs an entry in the user's layer.
    testreg::SetText(HKEY_CLASSES_ROOT, ".prc", "", "prcFile");
    testreg::SetText(HKEY_CLASSES_ROOT, command, "", installerCommand);
    testreg::MakeReadOnly(HKEY_CLASSES_ROOT, ".prc");
    testreg::MakeReadOnly(HKEY_CLASSES_ROOT, command);

    EXPECT_TRUE(assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe));
    // The user's command hides the machine's when read through the classes root, so the program
    // counts as the default although the machine's key still names the installer.
    EXPECT_TRUE(IsDefault());
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserClasses + command, ""), TextValue(kQuotedCommand));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, command, ""), TextValue(installerCommand))
        << "the machine's, untouched";
    // A copy under the user's layer is made only where the locked entry is wrong. Since .prc
    // already reads "prcFile", no key may appear for it.
    EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, kUserClasses + ".prc"))
        << "the class named already is not written again";
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\DefaultIcon", ""), TextValue(std::string(kExe) + ",0"))
        << "the writable key through the classes root";
    // The comparison has to see the user's command from the first call. Comparing with the
    // machine's locked entry would report a change at every call.
    EXPECT_FALSE(assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe)) << "again: no change";
}

TEST_F(FileAssociations, HandingBackReportsAChangeOnlyTheFirstTime) {
    const std::string core = "Software\\U.S. Robotics\\Pilot Desktop\\Core";
    for (bool withInstaller : {false, true}) {
        SCOPED_TRACE(withInstaller ? "with an installer" : "without one");
        // Registering again on the second pass undoes the handing back of the first, so both
        // passes begin with this program as the handler.
        Register();
        if (withInstaller) testreg::SetText(HKEY_CURRENT_USER, core, "Path", "C:\\Palm Desktop");
        // Without an installer path, the chosen program alone changes from Pelorin.exe to
        // InstApp.exe, and that is enough to report a change. The repeated call finds it done.
        EXPECT_TRUE(assoc::RestoreStandardInstaller(".prc", "prcFile"));
        EXPECT_FALSE(assoc::RestoreStandardInstaller(".prc", "prcFile"));
        // With the chosen program already handed back, the installer's command is still news.
        if (withInstaller) {
            Register();
            // The chosen program is set to its final value by hand, while the command and the icon
            // still name this program. The reported change can therefore come only from those
            // class entries.
            testreg::SetText(HKEY_CURRENT_USER, kFileExts, "Application", "InstApp.exe");
            EXPECT_TRUE(assoc::RestoreStandardInstaller(".prc", "prcFile"));
        }
    }
}

TEST_F(FileAssociations, RegisterWritesTheFiveEntriesWithQuotedCommands) {
    Register();
    ExpectRegistered();
}

TEST_F(FileAssociations, IsDefaultOnlyForTheSamePathAndOurProgramName) {
    Register();
    EXPECT_TRUE(IsDefault());
    EXPECT_FALSE(IsDefault("C:\\Other\\Pelorin.exe"));
    // Paths are compared as text, not as files: another letter case or a short 8.3 name does not
    // count as the registered path, even where Windows would open the same file.
    EXPECT_FALSE(IsDefault("c:\\program files\\pelorin\\pelorin.exe"));
    EXPECT_FALSE(IsDefault("C:\\PROGRA~1\\Pelorin\\Pelorin.exe"));

    // The chosen program's name must match in letter case as well, so "pelorin.exe" is not
    // accepted for "Pelorin.exe".
    testreg::SetText(HKEY_CURRENT_USER, kFileExts, "Application", "pelorin.exe");
    EXPECT_FALSE(IsDefault());
}

TEST_F(FileAssociations, TheChosenProgramTheCommandAndTheExtensionsClassDecideTheIconNot) {
    Register();
    // Only the icon is foreign now. It does not decide which program opens the file, so the answer
    // stays true.
    testreg::SetText(HKEY_CLASSES_ROOT, "prcFile\\DefaultIcon", "", "elsewhere,3");
    EXPECT_TRUE(IsDefault());
    // Another class there opens the files, whatever prcFile says.
    testreg::SetText(HKEY_CLASSES_ROOT, ".prc", "", "someOtherFile");
    EXPECT_FALSE(IsDefault());
    // The user's layer shows over the machine's.
    testreg::SetText(HKEY_CURRENT_USER, kUserClasses + ".prc", "", "PRCFILE");
    // The machine's .prc still names someOtherFile, but the user's entry covers it. Class names
    // are compared without regard to case, unlike the program's path and name.
    EXPECT_TRUE(IsDefault());

    testreg::DeleteTree(HKEY_CLASSES_ROOT, "prcFile\\Shell\\open\\command");
    EXPECT_FALSE(IsDefault());
    testreg::DeleteTree(HKEY_CURRENT_USER, kFileExts);
    EXPECT_FALSE(IsDefault());
}

TEST_F(FileAssociations, AnEarlierUnquotedCommandDoesNotCount) {
    Register();
    // The path is the same and only the quotes are missing, so the whole command text is compared
    // and not just the program it names.
    testreg::SetText(HKEY_CLASSES_ROOT, "prcFile\\Shell\\open\\command", "", std::string(kExe) + " %1");
    EXPECT_FALSE(IsDefault());
}

TEST_F(FileAssociations, ACommandTooLongToReadBackIsNotOurs) {
    // The quoted command adds seven characters to the path; 255 or more cannot be read back.
    const std::string folder = "C:\\" + std::string(232, 'd') + "\\";
    // The folder has 3 + 232 + 1 = 236 characters and the program name 11, which makes 247. Two
    // quotes around the path, a space and the four characters of "%1" with its quotes bring the
    // command to 254.
    const std::string fits = folder + "Pelorin.exe";  // 247 characters: a command of 254
    // One character more gives a path of 248 and a command of 255, the first length that cannot be
    // read back. The entry is written, but the check cannot confirm it.
    const std::string tooLong = folder + "XPelorin.exe";
    ASSERT_EQ(fits.size(), 247u);
    Register(fits.c_str());
    EXPECT_TRUE(IsDefault(fits.c_str()));
    Register(tooLong.c_str());
    EXPECT_FALSE(IsDefault(tooLong.c_str()));
}

TEST_F(FileAssociations, AKeyThatRefusesWritingSkipsOnlyItsOwnEntry) {
    testreg::SetText(HKEY_CURRENT_USER, kFileExts, "Application", "Other.exe");
    testreg::MakeReadOnly(HKEY_CURRENT_USER, kFileExts);
    Register();
    // The locked value keeps "Other.exe" while the four class entries must all be this program's,
    // so one refused write does not end the registering.
    ExpectRegistered("Other.exe");
}

TEST_F(FileAssociations, WithoutTheSystemsAnswerAChoiceOfTheUsersOwnThatNamesAnotherProgramIsNotOurs) {
    Register();
    const struct {
        const char* what;
        std::optional<std::string> choice;
        bool ours;
    } cases[] = {
        {"no choice", {}, true},
        {"the type's class", "prcFile", true},
        {"our application", "Applications\\Pelorin.exe", true},
        {"our own class", "Pelorin.prc", true},
        {"another program's class", "Other.prc", false},
    };
    // Where Windows keeps it: UserChoice, and on current Windows 11 UserChoiceLatest, its value
    // spelt otherwise.
    const std::pair<std::string, const char*> places[] = {{kFileExts + "\\UserChoice", "Progid"},
                                                          {kFileExts + "\\UserChoiceLatest", "ProgId"}};
    // Every choice is tried in both places, because either key alone must be able to show that
    // another program was chosen.
    for (const auto& [key, value] : places) {
        for (const auto& c : cases) {
            SCOPED_TRACE(key + ": " + c.what);
            // Clears the choice of the case before, so that "no choice" really means an absent key
            // and not a leftover one.
            testreg::DeleteTree(HKEY_CURRENT_USER, key);
            // Windows lets the user read the choice, and no program write it.
            if (c.choice) testreg::SetText(HKEY_CURRENT_USER, key, value, *c.choice);
            // Locked only after the value is written. The check must then manage with read access,
            // since asking for more would fail and the choice would go unseen.
            if (c.choice) testreg::MakeReadOnly(HKEY_CURRENT_USER, key);
            EXPECT_EQ(IsDefault(), c.ours);
        }
        // The last case leaves "Other.prc" behind. If it stayed under UserChoice, the cases for
        // UserChoiceLatest that expect true would fail.
        testreg::DeleteTree(HKEY_CURRENT_USER, key);
    }
}

// A missing key ends the call quietly and a missing value is ignored, so callers need not know
// whether the value exists. Other values of the key are left alone.
void DeleteValue(HKEY root, const char* path, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, name);
    RegCloseKey(key);
}

// The setup's registration for every user, as it leaves it, while this lives. The machine's
// root is the test prefix's own: the scratch registry maps only the user's and the classes.
class MachineRegistration {
public:
    MachineRegistration() {
        testreg::SetText(HKEY_LOCAL_MACHINE, kRegisteredApplications, "Pelorin", kCapabilities);
    }
    // The scratch registry does not cover this root, so the value has to be removed here or it
    // would remain for later tests. Only the value goes; the key stays.
    ~MachineRegistration() { DeleteValue(HKEY_LOCAL_MACHINE, kRegisteredApplications, "Pelorin"); }
    // A copy would have a destructor of its own and remove the registration while the first object
    // still stands for it.
    MachineRegistration(const MachineRegistration&) = delete;
    MachineRegistration& operator=(const MachineRegistration&) = delete;

    static constexpr char kRegisteredApplications[] = "Software\\RegisteredApplications";
    static constexpr char kCapabilities[] = "Software\\Pelorin\\Capabilities";
};

TEST_F(FileAssociations, AStartRegistersTheApplicationForItsUserOnlyWhereTheMachineHasNot) {
    constexpr const char* kRegistered = MachineRegistration::kRegisteredApplications;
    constexpr const char* kCapabilities = MachineRegistration::kCapabilities;
    const std::string ownCommand = "Pelorin.prc\\Shell\\open\\command";
    // A program copied from the archive: it registers itself.
    assoc::WriteApplicationEntries(kExe);
    // No machine-wide registration exists yet, so the user's own has to be written: the value that
    // points to the capabilities key, and the contents of that key.
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kRegistered, "Pelorin"), TextValue(kCapabilities));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kCapabilities, "ApplicationIcon"),
              TextValue(std::string(kExe) + ",0"));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kCapabilities + std::string("\\FileAssociations"), ".prc"),
              TextValue("Pelorin.prc"));

    // Set up for every user: the classes still, no registration of the user's (Windows would list
    // the program twice).
    testreg::DeleteTree(HKEY_CURRENT_USER, "Software\\Pelorin");
    DeleteValue(HKEY_CURRENT_USER, kRegistered, "Pelorin");
    // The command is deleted so that finding it below proves the second call wrote it, instead of
    // showing what the first call left.
    testreg::DeleteTree(HKEY_CLASSES_ROOT, ownCommand);
    {
        // The block limits the registration's lifetime: its value is removed at the closing brace,
        // even if a check inside fails.
        const MachineRegistration machine;
        assoc::WriteApplicationEntries(kExe);
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, ownCommand, ""), TextValue(kQuotedCommand));
        EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, kRegistered, "Pelorin").exists);
        EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, kCapabilities));

        // One an earlier version wrote beside the machine's stays as it is: it may be the only
        // one after an uninstall.
        testreg::SetText(HKEY_CURRENT_USER, kRegistered, "Pelorin", kCapabilities);
        // An outdated name with no other value beside it: any rewriting would show either as a
        // different name or as additional values.
        testreg::SetText(HKEY_CURRENT_USER, kCapabilities, "ApplicationName", "Pelorin 1.0.4");
        assoc::WriteApplicationEntries(kExe);
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kRegistered, "Pelorin"), TextValue(kCapabilities));
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kCapabilities, "ApplicationName"), TextValue("Pelorin 1.0.4"));
        // A single value name proves that nothing was added, such as the icon entry a user's
        // registration would otherwise contain.
        EXPECT_EQ(testreg::ValueNames(HKEY_CURRENT_USER, kCapabilities),
                  std::vector<std::string>{"ApplicationName"});
    }
}

TEST_F(FileAssociations, RestoreNamesTheInstallerAndLeavesTheClassNames) {
    Register();
    // The installer's folder is read from this Path value, and the program name is added to it:
    // "C:\Palm Desktop" becomes "C:\Palm Desktop\InstApp.exe", quoted in the command and unquoted
    // in the icon entry.
    testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                     "C:\\Palm Desktop");
    assoc::RestoreStandardInstaller(".prc", "prcFile");

    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kFileExts, "Application"), TextValue("InstApp.exe"));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\Shell\\open\\command", ""),
              TextValue("\"C:\\Palm Desktop\\InstApp.exe\" \"%1\""));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\DefaultIcon", ""),
              TextValue("C:\\Palm Desktop\\InstApp.exe,0"));
    // The extension's class and its description name no program, so they stay. What changes is the
    // program behind them.
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, ".prc", ""), TextValue("prcFile"));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile", ""), TextValue("Palm Application"));
    EXPECT_FALSE(IsDefault());
}

TEST_F(FileAssociations, RestoreWithNoInstallerChangesOnlyTheChosenProgram) {
    Register();
    assoc::RestoreStandardInstaller(".prc", "prcFile");
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kFileExts, "Application"), TextValue("InstApp.exe"));
    // Without the installer's folder no valid command could be formed, so the command and the icon
    // keep naming this program.
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\Shell\\open\\command", ""), TextValue(kQuotedCommand));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "prcFile\\DefaultIcon", ""), TextValue(std::string(kExe) + ",0"));
}

// ---- What the system answers, through the stand-ins registered in the test
// prefix in place of Wine's classes (tests/support/AssociationUiRecorder.cpp).
// This process runs as Wine's default Windows 10, so the system is asked.

// Tells the stand-in what to answer for ".prc": a class, or the failure kFailure for none.
void AnswerForPrc(const std::optional<std::string>& answer) {
    // The old answer is removed first. A text value stands for the class to answer with, and a
    // numeric one for the error code to fail with.
    testreg::DeleteTree(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey);
    if (answer)
        testreg::SetText(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey, ".prc", *answer);
    else
        testreg::SetNumber(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey, ".prc",
                           static_cast<DWORD>(E_FAIL));
}

TEST_F(FileAssociations, WhereTheSystemAnswersItsClassMustOpenFilesWithOurCommand) {
    Register();
    // Creates the program's own classes, which registering .prc does not do. The cases answering
    // Pelorin.prc and Applications\Pelorin.exe need their commands to exist.
    assoc::WriteApplicationEntries(kExe);
    // This class has a working command, so it is turned down for naming another program.
    // Missing.prc covers the different case of a class with no command at all.
    testreg::SetText(HKEY_CLASSES_ROOT, "Other.prc\\Shell\\open\\command", "", "\"C:\\Other.exe\" \"%1\"");
    const struct {
        const char* what;
        std::optional<std::string> answer;  // none: the question fails
        bool ours;
    } cases[] = {
        {"the shared class, ours after registering", "prcFile", true},
        {"our own class", "Pelorin.prc", true},
        {"our application", "Applications\\Pelorin.exe", true},
        {"in other letter case", "PELORIN.PRC", true},
        {"another program's class", "Other.prc", false},
        {"a class that is not there", "Missing.prc", false},
        {"a failing question: the registry alone decides", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerForPrc(c.answer);
        EXPECT_EQ(IsDefault(), c.ours);
    }
    // The answer for another extension, or none at all, decides nothing here.
    testreg::DeleteTree(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey);
    // A foreign class for .pdb must not be taken for the answer on .prc. With nothing known for
    // .prc, the registry entries decide, and they are this program's.
    testreg::SetText(HKEY_CURRENT_USER, standins::kEffectiveDefaultsKey, ".pdb", "Other.prc");
    EXPECT_TRUE(IsDefault());
}

TEST_F(FileAssociations, TheSystemsAnswerOutweighsTheRegistryBothWays) {
    // Only the application's own classes are written here. The .prc association is missing until a
    // later case registers it, so the first two cases can be true through the system's answer
    // alone.
    assoc::WriteApplicationEntries(kExe);
    testreg::SetText(HKEY_CLASSES_ROOT, "Other.prc\\Shell\\open\\command", "", "\"C:\\Other.exe\" \"%1\"");
    // Each case is arranged on the one before.
    const struct {
        const char* what;
        // A lambda without captures converts to this plain function pointer; the constants it uses
        // are at namespace scope and need no capture.
        void (*arrange)();
        std::optional<std::string> answer;
        bool ours;
    } cases[] = {
        // Chosen in the system's settings or in Open with: none of the values Yes writes is there.
        {"never registered, the answer our own class", [] {}, "Pelorin.prc", true},
        {"never registered, the answer our application", [] {}, "Applications\\Pelorin.exe", true},
        {"never registered, no answer", [] {}, std::nullopt, false},
        // A choice Windows ignores (its hash no longer matches) still stands in the registry.
        {"registered, a stale choice of another, the answer ours",
         [] {
             // Registering and then adding a foreign UserChoice makes the registry alone say "not
             // ours". The same state is used twice: with the answer prcFile the result is true,
             // without an answer it is false.
             assoc::RegisterHandler(".prc", "prcFile", "Palm Application", kExe);
             testreg::SetText(HKEY_CURRENT_USER, kFileExts + "\\UserChoice", "Progid", "Other.prc");
         },
         "prcFile", true},
        {"registered, a stale choice of another, no answer", [] {}, std::nullopt, false},
        // A choice the registry cannot see (UserChoiceLatest of a later Windows, a per-user class).
        {"registered, the answer another",
         [] { testreg::DeleteTree(HKEY_CURRENT_USER, kFileExts + "\\UserChoice"); }, "Other.prc", false},
        {"registered, no answer", [] {}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry is arranged before the answer is set, and cases with an empty arrangement
        // keep the state of the one before. Reordering the rows would change what they test.
        c.arrange();
        AnswerForPrc(c.answer);
        EXPECT_EQ(IsDefault(), c.ours);
    }
}

// What the system's chooser was asked for, one line a call.
std::vector<std::string> g_openWithCalls;

// Passed as a plain function, so it cannot carry state of its own and records into the global
// list. The cast to char keeps only names in ASCII intact, which the test files' names are.
HRESULT WINAPI RecordOpenWith(HWND owner, const sysassoc::OpenWithRequest* request) {
    std::string file;
    for (const wchar_t* c = request->file; *c != L'\0'; ++c) file += static_cast<char>(*c);
    g_openWithCalls.push_back("file=[" + file + "] class=" + (request->fileClass ? "given" : "none") +
                              " flags=" + std::to_string(request->flags) + (owner ? " owned" : ""));
    // A failure is returned after the call has been recorded, so the tests see which types are
    // asked for even though no choice is made.
    return E_NOTIMPL;  // as Wine's own answers
}

// After Yes: the start's entries written, and every type registered, as the prompt's Yes leaves them.
class UsersChoicePage : public FileAssociations {
protected:
    UsersChoicePage() : log(teststore::MakeScratchFolder("Chooser") + "\\dialog.log") {
        g_openWithCalls.clear();
        testreg::SetText(HKEY_CURRENT_USER, standins::kAssociationDialogKey, "Log", log);
        assoc::WriteApplicationEntries(kExe);
        // All three types start as this program's. A type can then turn up in the chooser only
        // because a test made another program its handler.
        for (const char* type : {"pdb", "pqa", "prc"})
            assoc::RegisterHandler((std::string(".") + type).c_str(), (std::string(type) + "File").c_str(),
                                   "Palm File", kExe);
    }
    // The key is spelt out here because kFileExts is fixed to .prc. Whatever the extension, the
    // class is Other.prc, which is simply not one of this program's.
    static void ChooseAnother(const char* extension) {
        const std::string userChoice = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\" +
                                       std::string(extension) + "\\UserChoice";
        testreg::SetText(HKEY_CURRENT_USER, userChoice, "Progid", "Other.prc");
    }
    std::vector<std::string> DialogLaunches() const { return teststore::ReadLines(log); }
    // Deleting the settings tree drops the refusal of an earlier case but also the log's path,
    // which is therefore stored again. The file and the recorded calls are emptied so that each
    // case sees only its own.
    void ResetDialog(const char* refusal = nullptr, DWORD failure = 0) {
        g_openWithCalls.clear();
        DeleteFileA(log.c_str());
        testreg::DeleteTree(HKEY_CURRENT_USER, standins::kAssociationDialogKey);
        testreg::SetText(HKEY_CURRENT_USER, standins::kAssociationDialogKey, "Log", log);
        if (refusal) testreg::SetNumber(HKEY_CURRENT_USER, standins::kAssociationDialogKey, refusal, failure);
    }

    std::string log;
};

const std::vector<std::string> kLaunched = {"name=[Pelorin]"};
const std::vector<std::string> kNothing = {};
// The chooser named for a type by a file of its extension, "Always use" ticked
// (OAIF_FORCE_REGISTRATION 0x8) and OK registering it (OAIF_REGISTER_EXT 0x2).
std::string ChooserFor(const char* extension) {
    // The two flags add up to 8 + 2 = 10, printed in decimal. An owner window would add " owned"
    // to the line, so a match also shows that none was passed.
    return "file=[Handheld file" + std::string(extension) + "] class=none flags=10";
}

TEST_F(UsersChoicePage, OnVistaTo81TheChooserComesOnlyWhereTheSetAssociationsDialogFails) {
    const std::vector<std::string> prcOnly = {ChooserFor(".prc")};
    const struct {
        const char* what;
        const char* refusal;  // the dialog stand-in's value that fails, or nullptr
        DWORD failure;
        std::vector<std::string> chooser;
    } cases[] = {
        {"the dialog launches", nullptr, 0, {}},
        {"its launch fails", "Launch", static_cast<DWORD>(E_FAIL), prcOnly},
        {"it cannot be created", "Create", static_cast<DWORD>(REGDB_E_CLASSNOTREG), prcOnly},
    };
    ChooseAnother(".prc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDialog(c.refusal, c.failure);
        assoc::OpenUsersChoicePage({6, 1, 7601, 0}, kExe, RecordOpenWith);
        // The log line is expected as soon as the dialog could be created, even when its launch
        // then fails. Only the "Create" refusal leaves the log empty.
        const bool created = c.refusal == nullptr || std::string(c.refusal) != "Create";
        EXPECT_EQ(DialogLaunches(), created ? kLaunched : kNothing);
        EXPECT_EQ(g_openWithCalls, c.chooser);
    }
}

TEST_F(UsersChoicePage, TheChooserComesForEachTypeAnotherOpensInTheTablesOrder) {
    ResetDialog("Launch", static_cast<DWORD>(E_FAIL));
    // The choices are made in the order .prc, .pdb, while the expected calls come as .pdb, .prc,
    // so the order does not follow from the choices. The type .pqa is still this program's and
    // must not appear.
    ChooseAnother(".prc");
    ChooseAnother(".pdb");
    assoc::OpenUsersChoicePage({6, 0, 6002, 0}, kExe, RecordOpenWith);
    EXPECT_EQ(g_openWithCalls, (std::vector<std::string>{ChooserFor(".pdb"), ChooserFor(".prc")}));
}

TEST_F(UsersChoicePage, WhereTheSystemAnswersItsAnswerAfterTheWritesDecidesWhetherAnythingComes) {
    testreg::SetText(HKEY_CLASSES_ROOT, "Other.prc\\Shell\\open\\command", "", "\"C:\\Other.exe\" \"%1\"");
    const struct {
        const char* what;
        const char* choice;  // UserChoice's class, or nullptr for none
        const char* answer;
        bool comes;
    } cases[] = {
        {"no choice in the registry, the answer another (a choice it cannot see)", nullptr, "Other.prc",
         true},
        {"no choice, the answer our own class", nullptr, "Pelorin.prc", false},
        {"no choice, the answer the shared class, ours now", nullptr, "prcFile", false},
        {"a stale choice of another that Windows ignores, the answer ours", "Other.prc", "prcFile", false},
        {"a choice of ours, the answer another", "Pelorin.prc", "Other.prc", true},
    };
    const std::string userChoice = kFileExts + "\\UserChoice";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testreg::DeleteTree(HKEY_CURRENT_USER, userChoice);
        if (c.choice) testreg::SetText(HKEY_CURRENT_USER, userChoice, "Progid", c.choice);
        AnswerForPrc(std::string(c.answer));
        // Each case runs with a working and with a failing dialog. The log is expected to be the
        // same both times, while the chooser follows only if something has to come and the dialog
        // fails.
        for (const bool dialogFails : {false, true}) {
            // The error code is passed in both runs, but ResetDialog stores it only when a refusal
            // is named.
            ResetDialog(dialogFails ? "Launch" : nullptr, static_cast<DWORD>(E_FAIL));
            assoc::OpenUsersChoicePage({6, 1, 7601, 0}, kExe, RecordOpenWith);
            EXPECT_EQ(DialogLaunches(), c.comes ? kLaunched : kNothing);
            EXPECT_EQ(g_openWithCalls,
                      c.comes && dialogFails ? std::vector<std::string>{ChooserFor(".prc")} : kNothing);
        }
    }
}

TEST_F(UsersChoicePage, WithoutAnAnswerTheLatestChoiceCountsToo) {
    const std::string latest = kFileExts + "\\UserChoiceLatest";
    testreg::SetText(HKEY_CURRENT_USER, latest, "ProgId", "Other.prc");
    ResetDialog("Launch", static_cast<DWORD>(E_FAIL));
    assoc::OpenUsersChoicePage({6, 3, 9600, 0}, kExe, RecordOpenWith);
    EXPECT_EQ(DialogLaunches(), kLaunched);
    EXPECT_EQ(g_openWithCalls, std::vector<std::string>{ChooserFor(".prc")});
    // Nothing names another: nothing comes.
    testreg::DeleteTree(HKEY_CURRENT_USER, latest);
    // The dialog would work this time, so an empty log means it was not asked for at all.
    ResetDialog();
    assoc::OpenUsersChoicePage({6, 3, 9600, 0}, kExe, RecordOpenWith);
    EXPECT_EQ(DialogLaunches(), kNothing);
}

TEST_F(UsersChoicePage, OnXpNothingComes) {
    // The failing dialog and the foreign choice are the conditions that bring up the chooser in
    // the tests above. With version 5.1, neither the dialog nor the chooser may be called.
    ResetDialog("Launch", static_cast<DWORD>(E_FAIL));
    ChooseAnother(".prc");
    assoc::OpenUsersChoicePage({5, 1, 2600, 0}, kExe, RecordOpenWith);
    EXPECT_EQ(DialogLaunches(), kNothing);
    EXPECT_EQ(g_openWithCalls, kNothing);
}

}  // namespace
