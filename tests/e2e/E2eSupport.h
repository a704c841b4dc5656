// What the end-to-end tests share: a clean registry state for each test in
// this prefix, and a copy of the stand-in installer in a folder of its own.
#pragma once

#include "tests/support/Driver.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// Removes every key the program reads or writes, in the classes and in the
// user's own layer of them, before and after each test.
void ClearProgramKeys();

// InstApp.exe copied into a new folder (its name holding `label`); it notes
// each start in InstApp-started.log there.
struct InstallerCopy {
    explicit InstallerCopy(const std::string& label);
    std::string folder;
    std::string exe;
    // The starts noted so far, once there are at least `count` or after a few seconds: the
    // installer runs on after Pelorin has ended.
    std::vector<std::string> Starts(std::size_t count = 1) const;
};

// One way a user turns a dialog down, named for the test's messages.
struct Dismissal {
    const char* what;
    std::function<void(HWND)> act;
};
// Its button `buttonId` (called `buttonName`), the Escape key, and the close box.
std::vector<Dismissal> WaysToDismiss(const char* buttonName, int buttonId);

// Opens a file as a double-click does; returns the started program's process id
// (0 when none started) and puts its handle, for the caller to close, in `process`.
// With `fileClass`, as that class opens it, which is how "Open with" opens a file
// with the program chosen there.
DWORD OpenThroughTheShell(const std::wstring& file, HANDLE* process, const wchar_t* fileClass = nullptr);

// Whether a window stands in the middle of the screen's work area (to a pixel).
testing::AssertionResult IsCentredInWorkArea(HWND window);

class EndToEnd : public testing::Test {
protected:
    EndToEnd() { ClearProgramKeys(); }
    ~EndToEnd() override;

    // Runs Pelorin.exe with the given tail and waits for its exit status.
    long RunPelorin(const std::string& tail);

    // Leaves a key (made if missing) granting reading only, or nothing at all, until the test
    // ends. Wine keeps an access list only while its server runs, which this test process
    // makes sure of.
    void ReadOnly(HKEY root, const std::string& key);
    void Unreadable(HKEY root, const std::string& key);

    teststore::StandinStore store;

private:
    std::vector<std::pair<HKEY, std::string>> restricted_;
};

}  // namespace e2e
