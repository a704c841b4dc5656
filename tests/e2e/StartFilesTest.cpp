// The files of a start, from outside: a file the dialog lists, opened again by a later start
// however that start names it, is listed and queued once; and a file no ANSI path names is
// refused aloud, the start then only registering.
#include "res/resource.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/ProductFacts.h"
#include "tests/support/SmallDatabase.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One user, and no prompt to answer.
class StartFiles : public e2e::EndToEnd {
protected:
    StartFiles() {
        store.SetUsers({"Ada"});
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    // The files queued, each as the library was asked for it, without its answer.
    Lines Queued() const {
        Lines queued;
        for (const std::string& call : store.CallsOf("INSTAIDE 106"))
            queued.push_back(call.substr(0, call.find(" -> ")));
        return queued;
    }
};

std::wstring Upper(std::wstring text) {
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

BOOL CALLBACK AddChildText(HWND child, LPARAM text) {
    wchar_t buffer[2048] = {};
    SendMessageW(child, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(buffer));
    *reinterpret_cast<std::wstring*>(text) += buffer;
    return TRUE;
}

TEST_F(StartFiles, AFileTheDialogListsIsListedAndQueuedOnceHoweverALaterStartNamesIt) {
    const std::string folder = teststore::MakeScratchFolder("Listed Once");
    const std::string file = folder + "\\Memo App.prc";
    testdb::Write(file, "Memo App");
    const std::wstring wideFile = driver::Widen(file);
    wchar_t shortFile[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW(wideFile.c_str(), shortFile, MAX_PATH), 0u);
    ASSERT_NE(std::wstring(shortFile), wideFile) << "Wine makes short names";
    const std::wstring exe = L"\"" + driver::Widen(driver::PelorinExe()) + L"\" ";

    const struct {
        const char* what;
        std::wstring tail;
        std::wstring folder;      // where the start runs; empty: the test's own folder
        std::string libraryPath;  // what the library gets where this start is the first
    } namings[] = {
        {"as Explorer passes it", L"\"" + wideFile + L"\"", {}, file},
        {"in upper case", L"\"" + Upper(wideFile) + L"\"", {}, driver::Narrow(Upper(wideFile))},
        {"by a relative path from its folder", L"\"Memo App.prc\"", driver::Widen(folder), "Memo App.prc"},
        {"by its short name", shortFile, {}, driver::Narrow(shortFile)},
    };
    for (const auto& first : {namings[0], namings[2]}) {
        SCOPED_TRACE(std::string("first ") + first.what);
        store.TakeCalls();
        driver::Process process = driver::Start(exe + first.tail, first.folder);
        const HWND dialog = driver::WaitForWindow(process.id(), product::kCaption);
        ASSERT_NE(dialog, nullptr);
        for (const auto& later : namings) {
            SCOPED_TRACE(std::string("then ") + later.what);
            EXPECT_EQ(driver::Start(exe + later.tail, later.folder).Wait(20000), 0) << "handed over at once";
        }
        EXPECT_EQ(driver::WindowsCaptioned(product::kCaption).size(), 1u);
        EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST),
                  std::vector<std::wstring>{testdb::Row(L"Memo App", L"Memo App.prc")});
        driver::SelectComboItem(dialog, IDC_USER_COMBO, 1);
        driver::Click(dialog, IDC_INSTALL);
        EXPECT_EQ(process.Wait(20000), 0);
        // The first start's own naming, as it gave it: the library runs in its folder.
        EXPECT_EQ(Queued(), Lines{"INSTAIDE 106 user=\"Ada\" path=\"" + first.libraryPath + "\""});
        const Lines copied = store.CallsOf("INSTAIDE 103");
        ASSERT_EQ(copied.size(), 1u);
        EXPECT_NE(copied[0].find(" -> 1"), std::string::npos) << "the library found the file: " << copied[0];
    }
}

// Its name on the handheld in the list, its own name as it is in the line above.
TEST_F(StartFiles, AFileNamedOutsideTheCodePageIsShownByItsOwnName) {
    const std::wstring file = driver::Widen(teststore::MakeScratchFolder("Own Name")) + L"\\\u65E5\u672C.prc";
    ASSERT_TRUE(testdb::Write(file, "Memo"));
    driver::Process process =
        driver::Start(L"\"" + driver::Widen(driver::PelorinExe()) + L"\" \"" + file + L"\"");
    const HWND dialog = driver::WaitForWindow(process.id(), product::kCaption);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST),
              std::vector<std::wstring>{testdb::Row(L"Memo", L"\u65E5\u672C.prc")});
    wchar_t summary[256] = {};
    GetDlgItemTextW(dialog, IDC_FILE_SUMMARY, summary, 256);
    EXPECT_EQ(std::wstring(summary), L"&File: \u65E5\u672C.prc");
    driver::Click(dialog, IDCANCEL);
    EXPECT_EQ(process.Wait(20000), 0);
}

// Wine gives every existing file a short name, so only a path that names no file reaches the
// refusal from outside; a file refused for want of short names is the component test's.
TEST_F(StartFiles, AStartWhoseOnlyFileNoAnsiPathNamesSaysSoAndOnlyRegisters) {
    const std::wstring path = driver::Widen(teststore::MakeScratchFolder("Refused")) +
                              L"\\\u65E5\u672C\\\u65E5\u672C \U0001F600.prc";
    driver::Process process =
        driver::Start(L"\"" + driver::Widen(driver::PelorinExe()) + L"\" \"" + path + L"\"");
    const HWND box = driver::WaitForWindow(process.id(), "Pelorin");
    ASSERT_NE(box, nullptr);
    std::wstring text;
    EnumChildWindows(box, AddChildText, reinterpret_cast<LPARAM>(&text));
    EXPECT_NE(text.find(path), std::wstring::npos) << "names the file as it is: " << driver::Narrow(text);
    EXPECT_NE(text.find(L"cannot take a file of this name"), std::wstring::npos) << driver::Narrow(text);
    EXPECT_NE(text.find(L"Renaming it will do"), std::wstring::npos) << driver::Narrow(text);
    driver::Click(box, IDOK);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_TRUE(driver::WindowsCaptioned(product::kCaption).empty());
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(store.CallsOf("INSTAIDE 101").empty()) << "no dialog asked for the users";
    // As "/i": the work every start shares.
    EXPECT_TRUE(testreg::KeyExists(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\shell\\open\\command"));
}

}  // namespace
