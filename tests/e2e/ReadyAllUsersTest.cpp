// Starting the program without a file, and with "/i".
#include "tests/e2e/E2eSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::EndToEnd;
using Lines = std::vector<std::string>;

// The installer's folder is read from the "Path" value of this key, one of several places where
// Pelorin looks for it.
constexpr char kDesktopCore[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";

class ReadyAllUsers : public EndToEnd {
protected:
    // The conduits are gone through in this order for every user, so MEMO comes before DATE in
    // each expected log.
    ReadyAllUsers() {
        store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
        store.SetConduits({"MEMO", "DATE"});
        // The prompt is not part of these runs.
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // The calls that ready one user, as the stand-ins log them.
    static Lines ReadiedCalls(int index, const std::string& name) {
        const std::string id = std::to_string(1000 + index);
        // One name lookup, one id lookup and one conduit count come first, then three calls for
        // each conduit: its text, its id and the action set for the user. That makes 9 lines with
        // two conduits. Each conduit id is the four letters read as one number, as MEMO is
        // 0x4D454D4F, or 1296387407.
        return {
            "INSTAIDE 102 index=" + std::to_string(index) + " capacity=256 -> 1 name=\"" + name + "\"",
            "UserData 145 user=\"" + name + "\" -> 1 userId=" + id,
            "CONDMGR 4 -> 2",
            "CONDMGR 10 index=0 capacity=8 -> 1 text=\"MEMO\"",
            "CONDMGR 101 text=\"MEMO\" -> 1 conduitId=1296387407",
            "UserData 114 userId=" + id + " conduitId=1296387407 action=3 -> 1",
            "CONDMGR 10 index=1 capacity=8 -> 1 text=\"DATE\"",
            "CONDMGR 101 text=\"DATE\" -> 1 conduitId=1145132101",
            "UserData 114 userId=" + id + " conduitId=1145132101 action=3 -> 1",
        };
    }

    // The user count is asked for before each user and once more to end the loop, so three users
    // give 4 counts and 3 times 9 readying calls, 31 lines in all. Reading the count just once in
    // the program would change this log.
    static Lines AllUsersReadied() {
        Lines expected;
        const char* names[] = {"Ada Lovelace", "Grace", "Linus"};
        for (int i = 0; i < 3; ++i) {
            expected.push_back("INSTAIDE 101 -> 3");
            for (const std::string& line : ReadiedCalls(i, names[i])) expected.push_back(line);
        }
        expected.push_back("INSTAIDE 101 -> 3");
        return expected;
    }
};

TEST_F(ReadyAllUsers, ReadiesEachUserThenStartsTheInstallerInPlaceOfItself) {
    e2e::InstallerCopy installer("Sync Folder");
    testreg::SetText(HKEY_CURRENT_USER, kDesktopCore, "Path", installer.folder);

    EXPECT_EQ(RunPelorin(""), 0);

    // The whole log is compared, so an extra, missing or reordered call fails the test.
    EXPECT_EQ(store.TakeCalls(), AllUsersReadied());
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
    const Lines starts = installer.Starts();
    // Guards the starts[0] below, and shows that the installer was started once and not once per
    // user.
    ASSERT_EQ(starts.size(), 1u);
    // The whole command line is the installer's path, quoted since it holds a space.
    EXPECT_EQ(starts[0].substr(0, starts[0].find("] module=") + 1), "cmdline=[\"" + installer.exe + "\"]");
    // It starts in its own folder, not in the one Pelorin was started in.
    EXPECT_EQ(starts[0].substr(starts[0].find(" cwd=[") + 1), "cwd=[" + installer.folder + "]");
}

// No InstallerCopy or registry path is set up here. The readying must be the same as with an
// installer, and the missing one must not turn into a failing exit status.
TEST_F(ReadyAllUsers, ReadiesEachUserAndEndsWhenNoInstallerIsRegistered) {
    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(store.TakeCalls(), AllUsersReadied());
}

TEST_F(ReadyAllUsers, WithNoUsersReadiesNoneAndStillStartsTheInstaller) {
    // Overrides the three users of the constructor by setting the count alone.
    store.SetUserCount(0);
    e2e::InstallerCopy installer("NoUsers");
    // Here the installer is found through its own application entry, with a command that has no
    // quotes and a bare %1.
    testreg::SetText(HKEY_CLASSES_ROOT, "Applications\\Instapp.exe\\shell\\open\\command", "",
                     installer.exe + " %1");
    EXPECT_EQ(RunPelorin(""), 0);
    // The single count that returns 0 ends the loop before any user or conduit is looked at.
    EXPECT_EQ(store.TakeCalls(), (Lines{"INSTAIDE 101 -> 0"}));
    // The flag belongs to a readying that took place, so with no users it must stay unwritten.
    EXPECT_FALSE(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync").exists);
    EXPECT_EQ(installer.Starts().size(), 1u);
}

TEST_F(ReadyAllUsers, AnExpandableInstallerCommandStartsTheExpandedInstaller) {
    e2e::InstallerCopy installer("Expanded Folder");
    // Pelorin inherits this process's environment.
    SetEnvironmentVariableA("PELORIN_TEST_INSTALLER_FOLDER", installer.folder.c_str());
    // The variable is left unexpanded in the stored text, so it is up to Pelorin to resolve it.
    const std::string command = "\"%PELORIN_TEST_INSTALLER_FOLDER%\\InstApp.exe\" \"%1\"";
    // The value has to be REG_EXPAND_SZ for the variable to count as one, hence the raw write. The
    // size includes the terminator, which size() leaves out.
    testreg::SetRaw(HKEY_CLASSES_ROOT, "InstallBuddy.Document\\shell\\open\\command", "", REG_EXPAND_SZ,
                    command.c_str(), static_cast<DWORD>(command.size() + 1));

    EXPECT_EQ(RunPelorin(""), 0);
    const Lines starts = installer.Starts();
    ASSERT_EQ(starts.size(), 1u);
    // Started without a document, the installer gets its path alone; the "%1" argument of the
    // registered command is dropped.
    EXPECT_EQ(starts[0].substr(0, starts[0].find("] module=") + 1), "cmdline=[\"" + installer.exe + "\"]");
    // Handing back names the expanded installer, in the REG_SZ every command is written as.
    EXPECT_EQ(RunPelorin("/u"), 0);
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, "prcFile\\Shell\\open\\command", ""),
              testreg::TextValue("\"" + installer.exe + "\" \"%1\""));
    // The variable belongs to the test process, so without this later tests would pass it on to
    // the programs they start.
    SetEnvironmentVariableA("PELORIN_TEST_INSTALLER_FOLDER", nullptr);
}

TEST_F(EndToEnd, RegisterOnlyWritesTheApplicationEntryAndTheCandidateEntriesAndNothingElse) {
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    // With a user present, the empty call log checked at the end shows that "/i" readies nobody,
    // rather than that there was nobody to ready.
    store.SetUsers({"Grace"});
    EXPECT_EQ(RunPelorin("/i"), 0);

    const std::string shellKey = "Applications\\Pelorin.exe\\shell";
    // Names are compared as a full list, so a stray value under the key fails too. The empty name
    // is the key's default value.
    EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, shellKey), (Lines{"", "FriendlyCache"}));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, shellKey, ""), testreg::TextValue("open"));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, shellKey, "FriendlyCache"), testreg::TextValue("Pelorin"));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, shellKey + "\\open\\command", ""),
              testreg::TextValue("\"" + driver::PelorinExe() + "\" \"%1\""));

    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe", "FriendlyAppName"),
              testreg::TextValue("Pelorin"));
    // "Open with" offers it for the three types alone.
    EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\SupportedTypes"),
              (Lines{".pdb", ".pqa", ".prc"}));

    // Offered in "Open with" and the default-apps settings by classes of its own, and nothing taken over.
    const std::string capabilities = "Software\\Pelorin\\Capabilities";
    for (const auto& [extension, progId] :
         {std::pair{".pdb", "pdbFile"}, std::pair{".pqa", "pqaFile"}, std::pair{".prc", "prcFile"}}) {
        const std::string openWith = extension + std::string("\\OpenWithProgids");
        // Gives "Pelorin.pdb", "Pelorin.pqa" and "Pelorin.prc", classes that cannot collide with
        // the shared names such as "pdbFile".
        const std::string own = std::string("Pelorin") + extension;
        EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, openWith), Lines{own});
        EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, openWith, own.c_str()), testreg::TextValue(""));
        EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, own + "\\Shell\\open\\command", ""),
                  testreg::TextValue("\"" + driver::PelorinExe() + "\" \"%1\""));
        // The extension's key exists because OpenWithProgids lies under it, but it must hold no
        // value itself, neither a default class nor anything else.
        EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, extension), Lines{})
            << "the extension's class is not set";
        EXPECT_FALSE(testreg::KeyExists(HKEY_CLASSES_ROOT, progId));
        // Links the extension to the same class as the "Open with" entry, so both lists lead to
        // one command.
        EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, capabilities + "\\FileAssociations", extension),
                  testreg::TextValue(own));
    }
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, capabilities, "ApplicationName"),
              testreg::TextValue("Pelorin"));
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, capabilities, "ApplicationDescription"),
              testreg::TextValue("Installs handheld files through the HotSync software."));
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, capabilities, "ApplicationIcon"),
              testreg::TextValue(driver::PelorinExe() + ",0"));
    // The value holds the path of the capabilities key, relative to the hive's root, which is how
    // Windows finds the entries checked above.
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\RegisteredApplications", "Pelorin"),
              testreg::TextValue(capabilities));

    EXPECT_EQ(store.TakeCalls(), Lines{});
    EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, "Software\\BackupBuddy"));
    // DontAsk was written by the test itself, so the program has added no setting of its own,
    // LastUser included.
    EXPECT_EQ(testreg::ValueNames(HKEY_CURRENT_USER, "Software\\Pelorin"), (Lines{"DontAsk"}));
}

TEST_F(EndToEnd, StartedByABareOrRelativeNameRegistersItsWholePath) {
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    const std::string command = "Applications\\Pelorin.exe\\shell\\open\\command";
    // As from a console in its folder: the name is resolved in the starter's current folder,
    // which the started program inherits.
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(driver::BinFolder().c_str());
    for (const char* line : {"Pelorin.exe /i", ".\\Pelorin.exe /i", "\"Pelorin.exe\" /i"}) {
        SCOPED_TRACE(line);
        // Removes the entry of the previous spelling, which would otherwise satisfy the check even
        // if this run wrote nothing.
        testreg::DeleteTree(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe");
        EXPECT_EQ(driver::Run(line), 0);
        EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, command, ""),
                  testreg::TextValue("\"" + driver::PelorinExe() + "\" \"%1\""));
    }
    // The current folder is shared by the whole test process, so it is put back for the tests that
    // follow. The loop uses EXPECT and not ASSERT, since an ASSERT would return before reaching
    // this line.
    SetCurrentDirectoryA(previous);
}

}  // namespace
