// "/ask", the switch of the setup's Start-menu entry "Make Pelorin the opener of
// handheld files": it asks even where "Do not ask again" was ticked and where
// Pelorin opens the types already, Yes registers them, and no install dialog
// comes for a file named "/ask".
#include "tests/e2e/E2eSupport.h"

#include <string>

namespace {

using testreg::GetRaw;
using testreg::TextValue;

constexpr char kPromptCaption[] = "Make Default?";
constexpr int kYes = 1011;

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
        // Nothing more to show: an install dialog would keep the process running.
        EXPECT_EQ(process.Wait(20000), 0) << round;
        for (const char* type : {"pdbFile", "pqaFile", "prcFile"})
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, std::string(type) + "\\Shell\\open\\command", ""),
                      TextValue(command))
                << round << ", " << type;
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk"), testreg::NumberValue(1))
            << round;
    }
}

}  // namespace
