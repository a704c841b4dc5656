// Several files at once: one command line naming several, and one process per file as Explorer
// starts them for a selection; either way one dialog installs them all.
#include "res/resource.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

using product::kCaption;

// Every thread of a process suspended, as a hung or stopped program's are, until this goes away.
class SuspendedProcess {
public:
    explicit SuspendedProcess(DWORD processId) {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        if (snapshot == INVALID_HANDLE_VALUE) return;
        THREADENTRY32 entry{};
        entry.dwSize = sizeof(entry);
        for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
            if (entry.th32OwnerProcessID != processId) continue;
            const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
            if (thread == nullptr) continue;
            if (SuspendThread(thread) != static_cast<DWORD>(-1)) {
                threads_.push_back(thread);
            } else {
                CloseHandle(thread);
            }
        }
        CloseHandle(snapshot);
    }
    ~SuspendedProcess() {
        for (const HANDLE thread : threads_) {
            ResumeThread(thread);
            CloseHandle(thread);
        }
    }
    SuspendedProcess(const SuspendedProcess&) = delete;
    SuspendedProcess& operator=(const SuspendedProcess&) = delete;

    std::size_t threads() const { return threads_.size(); }

private:
    std::vector<HANDLE> threads_;
};

class SeveralFiles : public e2e::EndToEnd {
protected:
    SeveralFiles() {
        store.SetUsers({"Ada", "Grace"});
        store.SetConduits({"MEMO"});
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // A new handheld database in `folder`, named on the handheld as its file without the extension.
    static std::string MakeFile(const std::string& folder, const std::string& name) {
        const std::string path = folder + "\\" + name;
        testdb::Write(path, name.substr(0, name.rfind('.')));
        return path;
    }

    static std::wstring SummaryText(HWND dialog) {
        wchar_t text[256] = {};
        GetDlgItemTextW(dialog, IDC_FILE_SUMMARY, text, 256);
        return text;
    }

    // The user ids whose next HotSync was readied, one line per readying (one conduit here).
    Lines Readied() const {
        Lines users;
        for (const std::string& call : store.CallsOf("UserData 114"))
            users.push_back(call.substr(0, call.find(" conduitId=")));
        return users;
    }
};

TEST_F(SeveralFiles, OneCommandLineOfThreeFilesGivesOneDialogThatInstallsThemAll) {
    const std::string spaced = teststore::MakeScratchFolder("Three Files");
    const std::string plain = teststore::MakeScratchFolder("Plain");
    const Lines files = {MakeFile(spaced, "Memo App.prc"), MakeFile(plain, "memo.pdb"),
                         MakeFile(spaced, "Query One.pqa")};
    const std::string tail = "\"" + files[0] + "\" " + files[1] + " \"" + files[2] + "\"";
    const struct {
        const char* what;
        int choice;
        Lines users;    // for whom the three are queued
        Lines readied;  // each user once
    } cases[] = {
        {"the chosen user", 2, {"Grace"}, {"UserData 114 userId=1001"}},
        {"All", 0, {"Ada", "Grace"}, {"UserData 114 userId=1000", "UserData 114 userId=1001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ClearProgramKeys();
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
        driver::Process process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        const HWND dialog = driver::WaitForWindow(process.id(), kCaption);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(driver::WindowsCaptioned(kCaption).size(), 1u);
        EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST),
                  (std::vector<std::wstring>{testdb::Row(L"Memo App", L"Memo App.prc"),
                                             testdb::Row(L"memo", L"memo.pdb"),
                                             testdb::Row(L"Query One", L"Query One.pqa")}));
        EXPECT_EQ(SummaryText(dialog), L"3 &files:");
        driver::SelectComboItem(dialog, IDC_USER_COMBO, c.choice);
        store.TakeCalls();
        driver::Click(dialog, IDC_INSTALL);
        EXPECT_EQ(process.Wait(20000), 0);

        Lines queued;
        for (const std::string& call : store.CallsOf("INSTAIDE 106"))
            queued.push_back(call.substr(0, call.find(" -> ")));
        Lines expected;
        for (const std::string& user : c.users)
            for (const std::string& file : files)
                expected.push_back("INSTAIDE 106 user=\"" + user + "\" path=\"" + file + "\"");
        EXPECT_EQ(queued, expected);
        EXPECT_EQ(Readied(), c.readied);
        EXPECT_EQ(store.CallsOf("INSTAIDE 103").size(), expected.size());
    }
}

TEST_F(SeveralFiles, AnUnquotedTailThatNamesOneFileWithBlanksIsThatOneFile) {
    const std::string folder = teststore::MakeScratchFolder("Old Style");
    const std::string file = MakeFile(folder, "Memo App.prc");
    // Also a file named like the tail's first piece: the whole tail still wins.
    std::ofstream(folder + "\\Memo") << "another file";
    driver::Process process = driver::Start("\"" + driver::PelorinExe() + "\" " + file);
    const HWND dialog = driver::WaitForWindow(process.id(), kCaption);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST),
              std::vector<std::wstring>{testdb::Row(L"Memo App", L"Memo App.prc")});
    EXPECT_EQ(SummaryText(dialog), L"&File: Memo App.prc");
    driver::SelectComboItem(dialog, IDC_USER_COMBO, 1);
    store.TakeCalls();
    driver::Click(dialog, IDC_INSTALL);
    EXPECT_EQ(process.Wait(20000), 0);
    const Lines queued = store.CallsOf("INSTAIDE 106");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].substr(0, queued[0].find(" -> ")), "INSTAIDE 106 user=\"Ada\" path=\"" + file + "\"");
}

// Ten starts on ten files, as Explorer makes for a selection: one dialog takes every file, each once,
// and every later start ends at once with status 0.
TEST_F(SeveralFiles, TenStartsTogetherGiveOneDialogWithEveryFileOnce) {
    constexpr int kRounds = 20;
    constexpr int kStarts = 10;
    const std::string folder = teststore::MakeScratchFolder("Selection");
    Lines files;
    std::vector<std::wstring> names;
    for (int i = 0; i < kStarts; ++i) {
        files.push_back(MakeFile(folder, "File " + std::to_string(i) + ".prc"));
        names.push_back(testdb::Row(L"File " + std::to_wstring(i), L"File " + std::to_wstring(i) + L".prc"));
    }
    std::mt19937 random(20260101);
    double slowest = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds in a tight loop, odd ones with up to 20 ms before each start.
        const bool delayed = round % 2 == 1;
        SCOPED_TRACE(testing::Message() << "round " << round << (delayed ? ", delayed" : ", tight"));
        const auto begin = std::chrono::steady_clock::now();
        store.TakeCalls();
        std::vector<driver::Process> processes;
        for (const std::string& file : files) {
            if (delayed) Sleep(std::uniform_int_distribution<DWORD>(0, 20)(random));
            processes.push_back(driver::Start("\"" + driver::PelorinExe() + "\" \"" + file + "\""));
        }
        const HWND dialog = driver::WaitForWindow(0, kCaption);
        ASSERT_NE(dialog, nullptr);
        DWORD first = 0;
        GetWindowThreadProcessId(dialog, &first);
        for (driver::Process& process : processes) {
            if (process.id() == first) continue;
            EXPECT_EQ(process.Wait(20000), 0) << "a later start ends at once";
        }
        EXPECT_EQ(driver::WindowsCaptioned(kCaption).size(), 1u);
        std::vector<std::wstring> expected = names;
        std::sort(expected.begin(), expected.end());
        // The list shows a file handed over once the dialog has taken the message the receiver
        // posts it, a moment after the start that handed it over has ended.
        std::vector<std::wstring> shown;
        for (const DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(20)) {
            shown = driver::ListItems(dialog, IDC_FILE_LIST);
            if (shown.size() >= expected.size()) break;
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);

        driver::SelectComboItem(dialog, IDC_USER_COMBO, 1);
        driver::Click(dialog, IDC_INSTALL);
        for (driver::Process& process : processes) {
            if (process.id() == first) {
                EXPECT_EQ(process.Wait(20000), 0);
            }
        }
        Lines queued;
        for (const std::string& call : store.CallsOf("INSTAIDE 106"))
            queued.push_back(call.substr(0, call.find(" -> ")));
        std::sort(queued.begin(), queued.end());
        Lines expectedQueued;
        for (const std::string& file : files)
            expectedQueued.push_back("INSTAIDE 106 user=\"Ada\" path=\"" + file + "\"");
        std::sort(expectedQueued.begin(), expectedQueued.end());
        EXPECT_EQ(queued, expectedQueued);
        EXPECT_EQ(Readied(), Lines{"UserData 114 userId=1000"});
        slowest = std::max(slowest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    std::printf("%d rounds of %d starts; slowest round %.2f s\n", kRounds, kStarts, slowest);
}

// A first start that hangs (every thread suspended) keeps no later start waiting: that one shows a
// dialog of its own with its file; resumed, the first installs its own file and nothing else.
TEST_F(SeveralFiles, ALaterStartBesideAHungFirstShowsItsOwnDialogAndTheFirstKeepsOnlyItsFile) {
    const std::string folder = teststore::MakeScratchFolder("Hung First");
    const std::string firstFile = MakeFile(folder, "First.prc");
    const std::string laterFile = MakeFile(folder, "Later.pdb");
    driver::Process first = driver::Start("\"" + driver::PelorinExe() + "\" \"" + firstFile + "\"");
    const HWND firstDialog = driver::WaitForWindow(first.id(), kCaption);
    ASSERT_NE(firstDialog, nullptr);
    store.TakeCalls();
    {
        const SuspendedProcess hung(first.id());
        ASSERT_GT(hung.threads(), 0u);
        const DWORD begin = GetTickCount();
        driver::Process later = driver::Start("\"" + driver::PelorinExe() + "\" \"" + laterFile + "\"");
        const HWND laterDialog = driver::WaitForWindow(later.id(), kCaption, 15000);
        ASSERT_NE(laterDialog, nullptr) << "no dialog of its own within 15 s";
        std::printf("the later start's own dialog after %.1f s\n", (GetTickCount() - begin) / 1000.0);
        EXPECT_EQ(driver::ListItems(laterDialog, IDC_FILE_LIST),
                  std::vector<std::wstring>{testdb::Row(L"Later", L"Later.pdb")});
        driver::SelectComboItem(laterDialog, IDC_USER_COMBO, 2);
        driver::Click(laterDialog, IDC_INSTALL);
        EXPECT_EQ(later.Wait(20000), 0);
    }
    // Wine drops a block whose send timed out; Windows may deliver it late, and the first then
    // refuses it as too old (the receiver's component test shows that).
    EXPECT_EQ(driver::ListItems(firstDialog, IDC_FILE_LIST),
              std::vector<std::wstring>{testdb::Row(L"First", L"First.prc")});
    driver::SelectComboItem(firstDialog, IDC_USER_COMBO, 1);
    driver::Click(firstDialog, IDC_INSTALL);
    EXPECT_EQ(first.Wait(20000), 0);
    Lines queued;
    for (const std::string& call : store.CallsOf("INSTAIDE 106"))
        queued.push_back(call.substr(0, call.find(" -> ")));
    EXPECT_EQ(queued, (Lines{"INSTAIDE 106 user=\"Grace\" path=\"" + laterFile + "\"",
                             "INSTAIDE 106 user=\"Ada\" path=\"" + firstFile + "\""}));
}

}  // namespace
