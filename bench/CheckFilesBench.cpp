// How long the check of a selection takes: every file of a folder checked as the
// install dialog checks it (handheld::CheckFile), round after round, in-process.
// Prints each round's time for the whole folder, the median, and each file's own
// median; and, for the largest file, what reading it whole would take instead.
// Then the install dialog itself, in-process, from its start until it stands
// drawn and waits for the user, with every file of the folder and with the first
// alone: the difference is what the files' check and rows add to its appearance.
// scripts/bench.sh runs it; it reports and does not judge.
//
//   CheckFilesBench.exe <folder> [rounds, default 21]    (0 rounds: only list the folder)
#include "hotsync/HandheldFileCheck.h"
#include "ui/InstallDlg.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

double Now() {
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER count = {};
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::u16string Wide(const wchar_t* text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

std::string Ascii(const std::u16string& text) {
    std::string ascii;
    for (const char16_t c : text) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return ascii;
}

std::vector<std::u16string> FilesIn(const std::u16string& folder) {
    std::vector<std::u16string> files;
    WIN32_FIND_DATAW found = {};
    const HANDLE search = FindFirstFileW(reinterpret_cast<const wchar_t*>((folder + u"\\*").c_str()), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            files.push_back(folder + u"\\" + Wide(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(files.begin(), files.end());
    return files;
}

// Reads the whole file, as a check that did not stop after the record list would.
double ReadWholeMs(const std::u16string& path) {
    const double start = Now();
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    std::vector<char> buffer(1 << 20);
    DWORD read = 0;
    while (ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) && read > 0) {
    }
    CloseHandle(file);
    return Now() - start;
}

// The moment the dialog's loop first finds nothing left to do (its owner's WM_ENTERIDLE): it
// is drawn, its list too. The dialog then ends, as Cancel would end it.
double g_idleAt = 0;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && g_idleAt == 0) {
        g_idleAt = Now();
        EndDialog(reinterpret_cast<HWND>(lParam), IDCANCEL);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Milliseconds from the dialog's start until it waits for the user, with these files.
double DialogAppearanceMs(const std::vector<std::u16string>& files, CWnd& owner) {
    FileSelection selection;
    selection.AddNamed(files);
    CInstallDlg dialog(&owner);
    dialog.m_selection = &selection;
    g_idleAt = 0;
    const double start = Now();
    dialog.DoModal();
    return g_idleAt - start;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args == nullptr || count < 2) {
        std::fprintf(stderr, "usage: CheckFilesBench.exe <folder> [rounds]\n");
        return 2;
    }
    const std::vector<std::u16string> files = FilesIn(Wide(args[1]));
    const int rounds = count > 2 ? static_cast<int>(std::wcstol(args[2], nullptr, 10)) : 21;
    std::printf("%u files in the folder, %d rounds\n", static_cast<unsigned>(files.size()), rounds);
    if (rounds <= 0 || files.empty()) return 0;

    std::vector<double> roundMs;
    std::vector<std::vector<double>> fileMs(files.size());
    std::vector<handheld::Verdict> verdicts(files.size());
    for (int round = 0; round < rounds; ++round) {
        const double start = Now();
        for (std::size_t i = 0; i < files.size(); ++i) {
            const double fileStart = Now();
            verdicts[i] = handheld::CheckFile(files[i]);
            fileMs[i].push_back(Now() - fileStart);
        }
        roundMs.push_back(Now() - start);
    }

    std::size_t accepted = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (verdicts[i].outcome == handheld::Outcome::Handheld) ++accepted;
        if (verdicts[i].size > verdicts[largest].size) largest = i;
    }
    std::printf("accepted %u of %u\n", static_cast<unsigned>(accepted), static_cast<unsigned>(files.size()));
    std::printf("all files, ms per round: first %.2f, median %.2f, min %.2f, max %.2f\n", roundMs.front(),
                Median(roundMs), *std::min_element(roundMs.begin(), roundMs.end()),
                *std::max_element(roundMs.begin(), roundMs.end()));
    std::vector<double> medians;
    for (const std::vector<double>& ms : fileMs) medians.push_back(Median(ms));
    std::printf("one file, median ms: median over the files %.3f, largest %.3f\n", Median(medians),
                *std::max_element(medians.begin(), medians.end()));
    const std::string largestName = Ascii(files[largest].substr(files[largest].find_last_of(u'\\') + 1));
    std::printf("largest file: %s, %.1f MB, checked in %.3f ms (median); read whole it takes %.1f ms\n",
                largestName.c_str(), static_cast<double>(verdicts[largest].size) / (1 << 20),
                medians[largest], ReadWholeMs(files[largest]));

    // An owner of the dialog's own, only to hear when its loop goes idle.
    WNDCLASSW ownerClass = {};
    ownerClass.lpfnWndProc = OwnerProc;
    ownerClass.hInstance = GetModuleHandleW(nullptr);
    ownerClass.lpszClassName = L"CheckFilesBenchOwner";
    RegisterClassW(&ownerClass);
    CWnd owner;
    owner.m_hWnd = CreateWindowExW(0, ownerClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                   ownerClass.hInstance, nullptr);
    const std::vector<std::u16string> first(files.begin(), files.begin() + 1);
    std::vector<double> oneMs;
    std::vector<double> allMs;
    for (int round = 0; round < rounds; ++round) {
        oneMs.push_back(DialogAppearanceMs(first, owner));
        allMs.push_back(DialogAppearanceMs(files, owner));
    }
    DestroyWindow(owner.m_hWnd);
    std::printf(
        "install dialog drawn and waiting, median ms: one file %.1f, all %u files %.1f; the files add %.1f\n",
        Median(oneMs), static_cast<unsigned>(files.size()), Median(allMs), Median(allMs) - Median(oneMs));
    return 0;
}
