// Starting the program without a file, and with "/i".
#include "tests/e2e/E2eSupport.h"

#include <string>
#include <vector>

namespace {

using e2e::EndToEnd;
using Lines = std::vector<std::string>;

constexpr char kDesktopCore[] = "Software\\U.S. Robotics\\Pilot Desktop\\Core";

class ReadyAllUsers : public EndToEnd {
protected:
    ReadyAllUsers() {
        store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
        store.SetConduits({"MEMO", "DATE"});
        // The prompt is not part of these runs.
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // The calls that ready one user, as the stand-ins log them.
    static Lines ReadiedCalls(int index, const std::string& name) {
        const std::string id = std::to_string(1000 + index);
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

    EXPECT_EQ(store.TakeCalls(), AllUsersReadied());
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
    const Lines starts = installer.Starts();
    ASSERT_EQ(starts.size(), 1u);
    // The whole command line is the installer's path, quoted since it holds a space.
    EXPECT_EQ(starts[0].substr(0, starts[0].find("] module=") + 1), "cmdline=[\"" + installer.exe + "\"]");
    // It starts in its own folder, not in the one Pelorin was started in.
    EXPECT_EQ(starts[0].substr(starts[0].find(" cwd=[") + 1), "cwd=[" + installer.folder + "]");
}

TEST_F(ReadyAllUsers, ReadiesEachUserAndEndsWhenNoInstallerIsRegistered) {
    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(store.TakeCalls(), AllUsersReadied());
}

TEST_F(ReadyAllUsers, WithNoUsersReadiesNoneAndStillStartsTheInstaller) {
    store.SetUserCount(0);
    e2e::InstallerCopy installer("NoUsers");
    testreg::SetText(HKEY_CLASSES_ROOT, "Applications\\Instapp.exe\\shell\\open\\command", "",
                     installer.exe + " %1");
    EXPECT_EQ(RunPelorin(""), 0);
    EXPECT_EQ(store.TakeCalls(), (Lines{"INSTAIDE 101 -> 0"}));
    EXPECT_FALSE(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync").exists);
    EXPECT_EQ(installer.Starts().size(), 1u);
}

TEST_F(EndToEnd, RegisterOnlyWritesTheApplicationEntryAndNothingElse) {
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    store.SetUsers({"Grace"});
    EXPECT_EQ(RunPelorin("/i"), 0);

    const std::string shellKey = "Applications\\Pelorin.exe\\shell";
    EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, shellKey), (Lines{"", "FriendlyCache"}));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, shellKey, ""), testreg::TextValue("open"));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, shellKey, "FriendlyCache"), testreg::TextValue("Pelorin"));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, shellKey + "\\open\\command", ""),
              testreg::TextValue("\"" + driver::PelorinExe() + "\" \"%1\""));

    EXPECT_EQ(store.TakeCalls(), Lines{});
    EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, "Software\\BackupBuddy"));
    EXPECT_EQ(testreg::ValueNames(HKEY_CURRENT_USER, "Software\\Pelorin"), (Lines{"DontAsk"}));
}

}  // namespace
