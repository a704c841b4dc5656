/*
 * Gives the end-to-end tests a clean registry and the means to start, watch and dismiss what they
 * run. The fixture clears the program's keys when it is built and again when it is destroyed. A
 * key that a test locks in between is noted, so that the destructor can delete it before the
 * general clean-up. Installer starts are read from a log in the folder of the started copy.
 */
#include "tests/e2e/E2eSupport.h"
#include "tests/support/AssociationStandIns.h"

#include <shellapi.h>

namespace e2e {

void ClearProgramKeys() {
    const char* userKeys[] = {
        "Software\\Pelorin",
        "Software\\BackupBuddy",
        "Software\\U.S. Robotics",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.pdb",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.pqa",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.prc",
        // What the stand-ins for the system's association classes were told to answer.
        standins::kEffectiveDefaultsKey,
        standins::kAssociationDialogKey,
    };
    const char* classKeys[] = {
        "Applications\\Pelorin.exe",
        "Applications\\Instapp.exe",
        "InstallBuddy.Document",
        ".pdb",
        ".pqa",
        ".prc",
        "pdbFile",
        "pqaFile",
        "prcFile",
        "Pelorin.pdb",
        "Pelorin.pqa",
        "Pelorin.prc",
    };
    for (const char* key : userKeys) testreg::DeleteTree(HKEY_CURRENT_USER, key);
    // HKEY_CLASSES_ROOT is a merged view of the machine's and the user's classes, so the user's
    // layer is deleted by its own path as well.
    for (const char* key : classKeys) {
        testreg::DeleteTree(HKEY_CLASSES_ROOT, key);
        testreg::DeleteTree(HKEY_CURRENT_USER, std::string("Software\\Classes\\") + key);
    }
    // The value goes alone, as other programs are listed in the same key.
    RegDeleteKeyValueA(HKEY_CURRENT_USER, "Software\\RegisteredApplications", "Pelorin");
}

std::vector<Dismissal> WaysToDismiss(const char* buttonName, int buttonId) {
    return {
        {buttonName, [buttonId](HWND dialog) { driver::Click(dialog, buttonId); }},
        {"Escape", [](HWND dialog) { driver::PressKey(dialog, VK_ESCAPE); }},
        {"close box", [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
}

DWORD OpenThroughTheShell(const std::wstring& file, HANDLE* process, const wchar_t* fileClass) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // The first flag is what gets hProcess filled in; the second keeps an error box from holding
    // up the test.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | (fileClass ? SEE_MASK_CLASSNAME : 0);
    info.lpClass = fileClass;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info) || info.hProcess == nullptr) return 0;
    *process = info.hProcess;
    return GetProcessId(info.hProcess);
}

testing::AssertionResult IsCentredInWorkArea(HWND window) {
    RECT work{};
    RECT rect{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(window, &rect);
    // The sum of two opposite edges is twice the centre, so nothing is halved and rounded. In a
    // work area from 0 to 1024, a window from 313 to 713 gives 1026 - 1024 = 2, one pixel off,
    // which still passes.
    const long dx = (rect.left + rect.right) - (work.left + work.right);
    const long dy = (rect.top + rect.bottom) - (work.top + work.bottom);
    if (dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "window at " << rect.left << "," << rect.top << "-" << rect.right << "," << rect.bottom
           << " in a work area of " << work.right << "x" << work.bottom;
}

InstallerCopy::InstallerCopy(const std::string& label)
    : folder(teststore::MakeScratchFolder(label)), exe(folder + "\\InstApp.exe") {
    CopyFileA((driver::BinFolder() + "\\InstApp.exe").c_str(), exe.c_str(), FALSE);
}

std::vector<std::string> InstallerCopy::Starts(std::size_t count) const {
    std::vector<std::string> starts;
    // 100 tries 50 ms apart make about five seconds. A test that expects no start spends all of
    // it, and then gets an empty list.
    for (int attempt = 0; attempt < 100; ++attempt) {
        starts = teststore::ReadLines(folder + "\\InstApp-started.log");
        if (starts.size() >= count) break;
        Sleep(50);
    }
    return starts;
}

EndToEnd::~EndToEnd() {
    // Full access back first, so that the clean-up can remove them; the last made first, as
    // keys below others are made after them.
    for (auto it = restricted_.rbegin(); it != restricted_.rend(); ++it)
        testreg::DeleteTree(it->first, it->second);
    ClearProgramKeys();
}

void EndToEnd::ReadOnly(HKEY root, const std::string& key) {
    testreg::MakeReadOnly(root, key);
    restricted_.emplace_back(root, key);
}

void EndToEnd::Unreadable(HKEY root, const std::string& key) {
    testreg::MakeUnreadable(root, key);
    restricted_.emplace_back(root, key);
}

long EndToEnd::RunPelorin(const std::string& tail) {
    std::string commandLine = "\"" + driver::PelorinExe() + "\"";
    if (!tail.empty()) commandLine += " " + tail;
    return driver::Run(commandLine);
}

}  // namespace e2e
