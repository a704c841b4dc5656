// "/ask", the switch of the setup's Start-menu entry "Make Pelorin the opener of
// handheld files": it asks even where "Do not ask again" was ticked and where
// Pelorin opens the types already, Yes registers them and says so once, and no
// install dialog comes for a file named "/ask".
#include "tests/e2e/E2eSupport.h"

#include <string>

namespace {

using testreg::GetRaw;
using testreg::TextValue;

constexpr char kPromptCaption[] = "Make Default?";
constexpr int kYes = 1011;
constexpr int kNo = 1010;
constexpr char kMessageCaption[] = "Pelorin";
constexpr int kMessageText = 0xFFFF;

class AskAgain : public e2e::EndToEnd {
protected:
    AskAgain() { store.SetUsers({"Grace"}); }
};

TEST_F(AskAgain, AsksWhereTheUserAskedNotToBeAskedAndWherePelorinIsTheOpener) {
    testreg::SetNumber(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk", 1);
    const std::string command = "\"" + driver::PelorinExe() + "\" \"%1\"";
    // The second time round, the types are Pelorin's already.
    for (const char* round : {"not ours", "ours already"}) {
        driver::Process process = driver::Start("\"" + driver::PelorinExe() + "\" /ask");
        const HWND prompt = driver::WaitForWindow(process.id(), kPromptCaption, 20000);
        ASSERT_NE(prompt, nullptr) << round;
        driver::Click(prompt, kYes);
        // Said once, and nothing more to show: an install dialog would keep the process running.
        const HWND told = driver::WaitForWindow(process.id(), kMessageCaption, 20000);
        ASSERT_NE(told, nullptr) << round;
        wchar_t text[256] = {};
        GetDlgItemTextW(told, kMessageText, text, 256);
        EXPECT_EQ(std::wstring(text), L"Pelorin now opens .prc, .pdb and .pqa files.") << round;
        driver::Click(told, IDOK);
        EXPECT_EQ(process.Wait(20000), 0) << round;
        for (const char* type : {"pdbFile", "pqaFile", "prcFile"})
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, std::string(type) + "\\Shell\\open\\command", ""),
                      TextValue(command))
                << round << ", " << type;
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk"), testreg::NumberValue(1))
            << round;
    }
}

// No says nothing; and where the user's own choice names another program, Yes cannot make
// Pelorin the opener: the system's place to change it opens instead (here a settings page that
// Wine lacks, which opens nothing) and no message claims otherwise.
TEST_F(AskAgain, SaysNothingAfterNoOrWhereTheUsersOwnChoiceNamesAnotherProgram) {
    const std::string userChoice =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.prc\\UserChoice";
    const char wineVersion[] = "Software\\Wine\\AppDefaults\\Pelorin.exe";
    for (const bool anotherChosen : {false, true}) {
        if (anotherChosen) {
            testreg::SetText(HKEY_CURRENT_USER, wineVersion, "Version", "win10");
            testreg::SetText(HKEY_CURRENT_USER, userChoice, "Progid", "Other.prc");
            ReadOnly(HKEY_CURRENT_USER, userChoice);
        }
        driver::Process process = driver::Start("\"" + driver::PelorinExe() + "\" /ask");
        const HWND prompt = driver::WaitForWindow(process.id(), kPromptCaption, 20000);
        ASSERT_NE(prompt, nullptr);
        driver::Click(prompt, anotherChosen ? kYes : kNo);
        EXPECT_EQ(process.Wait(20000), 0) << "no message keeps it running";
        EXPECT_TRUE(driver::WindowsCaptioned(kMessageCaption).empty());
    }
    testreg::DeleteTree(HKEY_CURRENT_USER, wineVersion);
}

}  // namespace
