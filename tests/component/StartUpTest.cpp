// The application's start-up in-process, on a command line naming a file: the
// install dialog for a path the code page holds, and nothing handed on for a
// file that no ANSI path names.
#include "app/PelorinApp.h"
#include "tests/support/CaseName.h"
#include "tests/support/Driver.h"
#include "tests/support/JoinedThread.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/ScratchRegistry.h"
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
    std::vector<std::string> calls;
};

class StartUp : public testing::TestWithParam<StartCase> {
protected:
    StartUp() {
        store.SetUsers({"Grace"});
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // Runs the application on the line; an install dialog that comes up is cancelled. Returns
    // whether one came.
    bool RunShowsInstallDialog(const std::u16string& line) {
        std::atomic<bool> done{false};
        bool shown = false;
        {
            const JoinedThread user([&] {
                while (!done) {
                    const HWND dialog = driver::WaitForWindow(GetCurrentProcessId(), product::kCaption, 50);
                    if (dialog == nullptr) continue;
                    shown = true;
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
};

TEST_P(StartUp, HandsOnOnlyAFileThatAnAnsiPathNames) {
    const StartCase& c = GetParam();
    EXPECT_EQ(RunShowsInstallDialog(u"\"C:\\P\\Pelorin.exe\" \"C:\\No Such Folder\\" + c.file + u"\""),
              c.showsDialog);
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
                                       {"INSTAIDE 101 -> 1",
                                        "INSTAIDE 102 index=0 capacity=255 -> 1 name=\"Grace\""}},
                             // Register only: no dialog, and not one call of the sync libraries.
                             StartCase{"NamedByNoAnsiPath", u"\u65E5\u672C.prc", false, {}}),
                         CaseName<StartCase>);

}  // namespace
