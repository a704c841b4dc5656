// The dialogs in-process: the default-installer prompt's answers and its
// "Do not ask again" box, and the main-window reference of a dialog.
#include "framework/WinApp.h"
#include "tests/support/Driver.h"
#include "tests/support/JoinedThread.h"
#include "tests/support/ScratchRegistry.h"
#include "ui/MakeDefaultDlg.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs a dialog modally on this thread while `drive` acts on its window from another, as a user would.
INT_PTR RunDriven(CDialog& dialog, const char* caption, std::function<void(HWND)> drive) {
    // The thread has to start before DoModal, which does not return until the dialog closes. If no
    // window with the caption is found, `drive` is not called, and nothing else here answers the
    // dialog.
    const JoinedThread user([&] {
        const HWND window = driver::WaitForWindow(GetCurrentProcessId(), caption);
        if (window != nullptr) drive(window);
    });
    // The result is computed before `user` is destroyed. The lambda holds the parameters by
    // reference, so its work has to end within this call.
    return dialog.DoModal();
}

// Members are built in order of declaration and destroyed in reverse, so the scratch registry is
// in place before the application exists and outlives it.
class MakeDefaultPrompt : public testing::Test {
protected:
    testreg::ScratchRegistry registry;
    CWinApp app;
};

TEST_F(MakeDefaultPrompt, StoresDontAskOnlyWhenTickedAndAnswered) {
    const struct {
        const char* what;
        bool tick;
        std::function<void(HWND)> answer;
        INT_PTR result;
        bool storesDontAsk;
    } cases[] = {
        {"Yes, ticked", true, [](HWND d) { driver::Click(d, IDC_PROMPT_YES); }, IDC_PROMPT_YES, true},
        {"Yes, clear", false, [](HWND d) { driver::Click(d, IDC_PROMPT_YES); }, IDC_PROMPT_YES, false},
        {"No, ticked", true, [](HWND d) { driver::Click(d, IDC_PROMPT_NO); }, IDC_PROMPT_NO, true},
        {"No, clear", false, [](HWND d) { driver::Click(d, IDC_PROMPT_NO); }, IDC_PROMPT_NO, false},
        {"Enter, ticked", true, [](HWND d) { driver::PressKey(d, VK_RETURN); }, IDC_PROMPT_YES, true},
        {"Escape, ticked", true, [](HWND d) { driver::PressKey(d, VK_ESCAPE); }, IDCANCEL, false},
        {"close box, ticked", true, [](HWND d) { PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL,
         false},
    };
    for (const auto& c : cases) {
        // Each case starts without the key. Otherwise the 1 stored by "Yes, ticked" would still be
        // there for "Yes, clear", which expects no value at all.
        testreg::DeleteTree(HKEY_CURRENT_USER, "Software\\Pelorin");
        CMakeDefaultDlg prompt(nullptr);
        // The driving thread only records what it saw. The checks follow once RunDriven has
        // returned, on the test's own thread.
        bool startedClear = false;
        int focusAtStart = 0;
        const INT_PTR result = RunDriven(prompt, "Make Default?", [&](HWND window) {
            // Both starting states are read before the click below, which changes the box's check
            // and may move the focus.
            startedClear = SendMessageA(GetDlgItem(window, IDC_DONT_ASK), BM_GETCHECK, 0, 0) == BST_UNCHECKED;
            focusAtStart = driver::FocusedControlId(window);
            // Ticked as a user would: with the keyboard, on the focused box.
            if (c.tick) SendMessageA(GetDlgItem(window, IDC_DONT_ASK), BM_CLICK, 0, 0);
            // The answer comes last because it closes the window, after which the box could no
            // longer be read or ticked.
            c.answer(window);
        });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_TRUE(startedClear) << c.what;
        EXPECT_EQ(focusAtStart, IDC_PROMPT_YES) << c.what;
        const testreg::RawValue dontAsk = testreg::GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk");
        // Escape and the close box end in IDCANCEL and must store nothing, although those cases
        // tick the box too. Only a tick together with Yes or No writes the 1.
        if (c.storesDontAsk)
            EXPECT_EQ(dontAsk, testreg::NumberValue(1)) << c.what;
        else
            EXPECT_FALSE(dontAsk.exists) << c.what;
    }
}

// Alt and the underlined letter: Yes and No answer, the box is ticked.
TEST_F(MakeDefaultPrompt, EachControlsAccessKeyReachesIt) {
    const struct {
        wchar_t letter;
        INT_PTR result;
    } cases[] = {{L'y', IDC_PROMPT_YES}, {L'n', IDC_PROMPT_NO}};
    for (const auto& c : cases) {
        // Without this the second case would find the 1 stored by the first and pass even if its
        // own tick was not saved.
        testreg::DeleteTree(HKEY_CURRENT_USER, "Software\\Pelorin");
        CMakeDefaultDlg prompt(nullptr);
        bool ticked = false;
        const INT_PTR result = RunDriven(prompt, "Make Default?", [&](HWND window) {
            driver::PressAccessKey(window, L'a');
            const HWND box = GetDlgItem(window, IDC_DONT_ASK);
            // The key press may take effect a little later, so the box is polled up to 100 times,
            // 20 ms apart: about two seconds before giving up.
            for (int wait = 0; wait < 100 && SendMessageA(box, BM_GETCHECK, 0, 0) != BST_CHECKED; ++wait)
                Sleep(20);
            // Read once more, because the loop ends both when the tick arrives and when the tries
            // run out.
            ticked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
            driver::PressAccessKey(window, c.letter);
        });
        EXPECT_TRUE(ticked) << "Alt+A";
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk"),
                  testreg::NumberValue(1));
    }
}

TEST_F(MakeDefaultPrompt, TheBoxStartsClearWhateverTheMemberSays) {
    // The 1 is stored before the dialog object exists, so neither its constructor nor its start-up
    // may turn the stored value into a ticked box.
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    CMakeDefaultDlg prompt(nullptr);
    bool startedClear = false;
    RunDriven(prompt, "Make Default?", [&](HWND window) {
        startedClear = SendMessageA(GetDlgItem(window, IDC_DONT_ASK), BM_GETCHECK, 0, 0) == BST_UNCHECKED;
        driver::Click(window, IDC_PROMPT_NO);
    });
    EXPECT_TRUE(startedClear);
}

// An application whose help command only counts, so the route to it can be seen.
class CountingHelpApp : public CWinApp {
public:
    int helpRequests = 0;

protected:
    // The application's own entry is combined with the base class's map. Both objects are static
    // because the caller receives a pointer that has to stay valid after the return.
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageEntry entries[] = {
            OnCommand<&CountingHelpApp::CountHelp>(ID_HELP),
        };
        static const MessageMap map = MakeMessageMap(CWinApp::GetMessageMap(), entries);
        return &map;
    }
    void CountHelp() { ++helpRequests; }
};

TEST(CommandRouting, CommandsADialogDoesNotAnswerReachTheApplication) {
    testreg::ScratchRegistry registry;
    CountingHelpApp app;
    CMakeDefaultDlg prompt(nullptr);
    const INT_PTR result = RunDriven(prompt, "Make Default?", [](HWND window) {
        // The Help key's message, and the command itself.
        HELPINFO help{};
        help.cbSize = sizeof(help);
        // SendMessage returns only after the window has handled the message, so both help requests
        // are finished before the click on No closes the dialog.
        SendMessageA(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        driver::Click(window, IDC_PROMPT_NO);
    });
    EXPECT_EQ(result, IDC_PROMPT_NO);
    // One request comes from WM_HELP and one from the ID_HELP command; a count of 1 would mean
    // that one of the two routes is broken.
    EXPECT_EQ(app.helpRequests, 2);
}

TEST(MainWindow, IsNeverLeftPointingAtADialogThatIsGone) {
    CWinApp app;
    {
        // No such template: the window is never created.
        CDialog missing(999, nullptr);
        app.m_pMainWnd = &missing;
        EXPECT_EQ(missing.DoModal(), -1);
    }
    // Checked after the block, when `missing` has been destroyed, so a reference left behind would
    // point at a dead object.
    EXPECT_EQ(app.m_pMainWnd, nullptr);

    CMakeDefaultDlg prompt(nullptr);
    app.m_pMainWnd = &prompt;
    RunDriven(prompt, "Make Default?", [](HWND window) { driver::Click(window, IDC_PROMPT_NO); });
    // Here `prompt` is still alive, so the reference must have been cleared by the end of the
    // modal run and not by the destructor.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

}  // namespace
