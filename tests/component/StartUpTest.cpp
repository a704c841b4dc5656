// The application's start-up in-process, on the command line it is given: the install dialog
// for the files that line names, and, for a file that no ANSI path names, a message naming it and
// nothing handed on.
#include "app/PelorinApp.h"
#include "res/resource.h"
#include "tests/support/CaseName.h"
#include "tests/support/Driver.h"
#include "tests/support/JoinedThread.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/SmallDatabase.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

struct StartCase {
    const char* name;
    std::u16string file;  // below a folder that does not exist, so it has no short path either
    bool showsDialog;
    bool refused;  // the user is told the file cannot be taken
    std::vector<std::string> calls;
};

BOOL CALLBACK AddChildText(HWND child, LPARAM texts) {
    wchar_t text[2048] = {};
    GetWindowTextW(child, text, 2048);
    *reinterpret_cast<std::wstring*>(texts) += text;
    return TRUE;
}

class StartUp : public testing::TestWithParam<StartCase> {
protected:
    StartUp() {
        store.SetUsers({"Grace"});
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // Runs the application on the line as a user would answer it: a message box of Pelorin's is
    // read (into `message`) and closed; an install dialog that comes up has its list read (into
    // `listed`) and is cancelled. Returns whether one came.
    bool RunShowsInstallDialog(const std::u16string& line) {
        std::atomic<bool> done{false};
        bool shown = false;
        {
            const JoinedThread user([&] {
                while (!done) {
                    if (const HWND box = driver::WaitForWindow(GetCurrentProcessId(), "Pelorin", 25)) {
                        EnumChildWindows(box, AddChildText, reinterpret_cast<LPARAM>(&message));
                        driver::Click(box, IDOK);
                        driver::WaitUntilClosed(box, 5000);
                    }
                    const HWND dialog = driver::WaitForWindow(GetCurrentProcessId(), product::kCaption, 25);
                    if (dialog == nullptr) continue;
                    shown = true;
                    listed = driver::ListItems(dialog, IDC_FILE_LIST);
                    driver::Click(dialog, IDCANCEL);
                    return;
                }
            });
            app.RunApplication(GetModuleHandleA(nullptr), line.c_str());
            done = true;
        }
        return shown;
    }

    testreg::ScratchRegistry registry;
    teststore::StandinStore store;
    CPelorinApp app;
    std::wstring message;
    std::vector<std::wstring> listed;
};

TEST_P(StartUp, HandsOnOnlyAFileThatAnAnsiPathNames) {
    const StartCase& c = GetParam();
    const std::u16string path = u"C:\\No Such Folder\\" + c.file;
    EXPECT_EQ(RunShowsInstallDialog(u"\"C:\\P\\Pelorin.exe\" \"" + path + u"\""), c.showsDialog);
    EXPECT_EQ(!message.empty(), c.refused) << driver::Narrow(message);
    if (c.refused) {
        EXPECT_NE(message.find(reinterpret_cast<const wchar_t*>(path.c_str())), std::wstring::npos)
            << "names the file as it is";
    }
    EXPECT_EQ(store.TakeCalls(), c.calls);
    EXPECT_FALSE(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "LastUser").exists);
    // The work every start shares is still done.
    EXPECT_TRUE(testreg::KeyExists(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\shell\\open\\command"));
}

INSTANTIATE_TEST_SUITE_P(Files, StartUp,
                         testing::Values(
                             // The dialog's list asks for the users.
                             StartCase{"InTheCodePage",
                                       u"Memo.prc",
                                       true,
                                       false,
                                       {"INSTAIDE 101 -> 1",
                                        "INSTAIDE 102 index=0 capacity=255 -> 1 name=\"Grace\""}},
                             // Told, then register only: no dialog, and not one call of the sync libraries.
                             StartCase{"NamedByNoAnsiPath", u"\u65E5\u672C.prc", false, true, {}}),
                         CaseName<StartCase>);

// The line given to the run is the one read, for the files and for the program's own path
// alike, not the line this test program was started with.
TEST_F(StartUp, ReadsTheCommandLineItIsGiven) {
    const std::string folder = teststore::MakeScratchFolder("GivenLine");
    testdb::Write(folder + "\\Memo.prc", "Memo");
    testdb::Write(folder + "\\Notes.pdb", "Notes");
    const std::u16string files = u"\"" + std::u16string(folder.begin(), folder.end()) + u"\\Memo.prc\" " +
                                 std::u16string(folder.begin(), folder.end()) + u"\\Notes.pdb";
    EXPECT_TRUE(RunShowsInstallDialog(u"\"C:\\Given\\Pelorin.exe\" " + files));
    EXPECT_EQ(listed, (std::vector<std::wstring>{testdb::Row(L"Memo", L"Memo.prc"),
                                                 testdb::Row(L"Notes", L"Notes.pdb")}));
    EXPECT_EQ(testreg::GetRaw(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\shell\\open\\command", ""),
              testreg::TextValue("\"C:\\Given\\Pelorin.exe\" \"%1\""));
}

}  // namespace
