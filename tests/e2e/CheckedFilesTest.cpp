// Every file checked before it is queued, from outside: real handheld files made by Debian's own
// tools and look-alikes (tests/make-handheld-files.sh, which CTest runs first into handheld-files/
// beside this program). The dialog lists each by its name on the handheld, or with why it is
// refused; only the handheld files are queued, and with none, Install is unavailable.
#include "res/resource.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/ProductFacts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::wstring>;
using product::kCaption;

// A real file, its name in the folder and the row the dialog shows for it ({size}: its size).
struct RealFile {
    const char* file;
    const wchar_t* row;
};

const RealFile kGuide{"guide.pdb", L"Handheld Guide, {size}, Database, guide.pdb"};
const RealFile kNotes{"notes.pdb", L"Caf\u00E9 Notes \u20AC, {size}, Database, notes.pdb"};
const RealFile kHello{"hello.prc", L"Hello App, {size}, Application, hello.prc"};
const RealFile kClipping{"clipping.pqa", L"Weather Clip, {size}, Web-clipping application, clipping.pqa"};
const RealFile kSymbols{"symbols.pdb", L"symbols.pdb, Not a handheld file: made by programming tools"};
const RealFile kZipped{"zipped.prc", L"zipped.prc, A zip archive: unpack it and install the files inside"};
const RealFile kWebPage{"not-found.prc",
                        L"not-found.prc, A web page, perhaps a failed download: download it again"};
const RealFile kEmpty{"empty.pdb", L"empty.pdb, Empty, perhaps a copy cut short: copy or download it again"};
const RealFile kCutShort{"cut-short.prc",
                         L"cut-short.prc, Damaged, perhaps a download cut short: download it again"};

class CheckedFiles : public e2e::EndToEnd {
protected:
    CheckedFiles() {
        store.SetUsers({"Ada", "Grace"});
        store.SetConduits({"MEMO"});
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    }

    static std::string PathOf(const RealFile& file) {
        return driver::BinFolder() + "\\handheld-files\\" + file.file;
    }

    // The row with the file's size put in, as a list of files this small words it.
    static std::wstring RowOf(const RealFile& file) {
        std::wstring row = file.row;
        const std::size_t at = row.find(L"{size}");
        if (at != std::wstring::npos) {
            WIN32_FILE_ATTRIBUTE_DATA data{};
            GetFileAttributesExA(PathOf(file).c_str(), GetFileExInfoStandard, &data);
            row.replace(at, 6, std::to_wstring(data.nFileSizeLow) + L" bytes");
        }
        return row;
    }

    // Starts Pelorin on the files, each quoted, and waits for its dialog.
    HWND Open(const std::vector<RealFile>& files) {
        std::string line = "\"" + driver::PelorinExe() + "\"";
        for (const RealFile& file : files) {
            EXPECT_NE(GetFileAttributesA(PathOf(file).c_str()), INVALID_FILE_ATTRIBUTES)
                << file.file << " missing: run tests/make-handheld-files.sh (CTest's handheld_files does)";
            line += " \"" + PathOf(file) + "\"";
        }
        process = driver::Start(line);
        return driver::WaitForWindow(process.id(), kCaption);
    }

    static std::wstring SummaryText(HWND dialog) {
        wchar_t text[256] = {};
        GetDlgItemTextW(dialog, IDC_FILE_SUMMARY, text, 256);
        return text;
    }

    static bool InstallAvailable(HWND dialog) {
        return IsWindowEnabled(GetDlgItem(dialog, IDC_INSTALL)) != 0;
    }

    // The paths the library was asked to queue, for whom, in order.
    Lines Queued() const {
        Lines queued;
        for (const std::string& call : store.CallsOf("INSTAIDE 106"))
            queued.push_back(call.substr(0, call.find(" -> ")));
        return queued;
    }

    driver::Process process;
};

TEST_F(CheckedFiles, OnlyTheHandheldFilesOfASelectionAreQueuedEachOnceAndEveryFileIsListed) {
    const std::vector<RealFile> valid = {kGuide, kNotes, kHello, kClipping};
    // Valid and refused in turn, and the guide named twice.
    const HWND dialog =
        Open({kGuide, kSymbols, kNotes, kZipped, kWebPage, kHello, kEmpty, kClipping, kCutShort, kGuide});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST),
              (Rows{RowOf(kGuide), RowOf(kSymbols), RowOf(kNotes), RowOf(kZipped), RowOf(kWebPage),
                    RowOf(kHello), RowOf(kEmpty), RowOf(kClipping), RowOf(kCutShort)}));
    EXPECT_EQ(SummaryText(dialog), L"9 &files, 4 can be installed:");
    EXPECT_TRUE(InstallAvailable(dialog));

    driver::SelectComboItem(dialog, IDC_USER_COMBO, 2);
    store.TakeCalls();
    driver::Click(dialog, IDC_INSTALL);
    EXPECT_EQ(process.Wait(20000), 0);
    Lines expected;
    for (const RealFile& file : valid)
        expected.push_back("INSTAIDE 106 user=\"Grace\" path=\"" + PathOf(file) + "\"");
    EXPECT_EQ(Queued(), expected);
    EXPECT_EQ(store.CallsOf("INSTAIDE 103").size(), valid.size());
    Lines copied;
    for (const RealFile& file : valid) copied.push_back(file.file);
    std::sort(copied.begin(), copied.end());
    Lines queuedFiles = store.QueuedFiles("Grace");
    std::sort(queuedFiles.begin(), queuedFiles.end());
    EXPECT_EQ(queuedFiles, copied);
    EXPECT_EQ(store.CallsOf("UserData 114").size(), 1u) << "Grace's next HotSync readied once";
}

TEST_F(CheckedFiles, WithNoFileThatCanBeInstalledInstallIsUnavailableAndShowListQueuesNothing) {
    e2e::InstallerCopy installer("Checked Show List");
    testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                     installer.folder);
    const HWND dialog = Open({kSymbols, kZipped, kWebPage, kEmpty, kCutShort});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST),
              (Rows{RowOf(kSymbols), RowOf(kZipped), RowOf(kWebPage), RowOf(kEmpty), RowOf(kCutShort)}));
    EXPECT_EQ(SummaryText(dialog), L"None of these &files can be installed:");
    EXPECT_FALSE(InstallAvailable(dialog));

    driver::SelectComboItem(dialog, IDC_USER_COMBO, 1);
    store.TakeCalls();
    // Neither the button nor its command does anything, nor Enter, which would press it.
    driver::Click(dialog, IDC_INSTALL);
    PostMessageA(dialog, WM_COMMAND, IDC_INSTALL, 0);
    driver::PressKey(dialog, VK_RETURN);
    EXPECT_FALSE(driver::WaitUntilClosed(dialog, 1500)) << "the dialog stays open";
    EXPECT_TRUE(Queued().empty());

    driver::Click(dialog, IDC_SHOW_LIST);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(store.QueuedFiles("Ada").empty());
    EXPECT_EQ(installer.Starts().size(), 1u) << "the standard installer opens";
}

TEST_F(CheckedFiles, OneFileThatCannotBeInstalledIsListedWithItsReasonAndCancelDoesNothing) {
    const HWND dialog = Open({kSymbols});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST), Rows{RowOf(kSymbols)});
    EXPECT_EQ(SummaryText(dialog), L"This &file cannot be installed:");
    EXPECT_FALSE(InstallAvailable(dialog));
    store.TakeCalls();
    driver::Click(dialog, IDCANCEL);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(store.CallsOf("UserData 114").empty());
    EXPECT_FALSE(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "LastUser").exists);
}

// A file a later start hands over is checked as it arrives: a handheld file makes Install
// available where the first start's own file could not be installed.
TEST_F(CheckedFiles, AFileHandedOverLaterIsCheckedAsItArrives) {
    const HWND dialog = Open({kZipped});
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(InstallAvailable(dialog));
    EXPECT_EQ(driver::Run("\"" + driver::PelorinExe() + "\" \"" + PathOf(kHello) + "\"", 20000), 0)
        << "handed over at once";
    for (int attempt = 0; attempt < 100 && !InstallAvailable(dialog); ++attempt) Sleep(50);
    EXPECT_TRUE(InstallAvailable(dialog));
    EXPECT_EQ(driver::ListItems(dialog, IDC_FILE_LIST), (Rows{RowOf(kZipped), RowOf(kHello)}));
    EXPECT_EQ(SummaryText(dialog), L"2 &files, 1 can be installed:");
    driver::SelectComboItem(dialog, IDC_USER_COMBO, 1);
    store.TakeCalls();
    driver::Click(dialog, IDC_INSTALL);
    EXPECT_EQ(process.Wait(20000), 0);
    EXPECT_EQ(Queued(), Lines{"INSTAIDE 106 user=\"Ada\" path=\"" + PathOf(kHello) + "\""});
}

}  // namespace
