// The association entries of a file type, spelled out as the shell reads them.
#include "registry/AssociationEntries.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace assoc {

bool operator==(const Entry& a, const Entry& b) {
    return a.root == b.root && a.path == b.path && a.name == b.name && a.text == b.text &&
           a.decidesOpener == b.decidesOpener;
}

void PrintTo(const Entry& entry, std::ostream* os) {
    *os << (entry.root == Root::Classes ? "HKCR" : "HKCU") << "\\" << entry.path << " [" << entry.name
        << "] = \"" << entry.text << "\"" << (entry.decidesOpener ? " (decides)" : "");
}

}  // namespace assoc

namespace {

using assoc::Entry;
using assoc::Root;

const std::string kFileExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";

struct ListCase {
    const char* what;
    std::vector<Entry> entries;
    std::vector<Entry> expected;
};

const std::string kCapabilities = "Software\\Pelorin\\Capabilities";

TEST(AssociationEntries, ListWhatIsWrittenInTheOrderItIsWritten) {
    const ListCase cases[] = {
        {"every start",
         assoc::ApplicationEntries("C:\\Program Files\\Pelorin\\P.exe"),
         {
             {Root::Classes, "Applications\\Pelorin.exe\\shell", "", "open", false},
             {Root::Classes, "Applications\\Pelorin.exe\\shell", "FriendlyCache", "Pelorin", false},
             {Root::Classes, "Applications\\Pelorin.exe\\shell\\open", "MultiSelectModel", "Player", false},
             {Root::Classes, "Applications\\Pelorin.exe\\shell\\open\\command", "",
              "\"C:\\Program Files\\Pelorin\\P.exe\" \"%1\"", false},
             {Root::Classes, ".pdb\\OpenWithProgids", "pdbFile", "", false},
             {Root::Classes, ".pqa\\OpenWithProgids", "pqaFile", "", false},
             {Root::Classes, ".prc\\OpenWithProgids", "prcFile", "", false},
             {Root::CurrentUser, kCapabilities, "ApplicationName", "Pelorin", false},
             {Root::CurrentUser, kCapabilities, "ApplicationDescription",
              "Installs handheld files through the HotSync software.", false},
             {Root::CurrentUser, kCapabilities + "\\FileAssociations", ".pdb", "pdbFile", false},
             {Root::CurrentUser, kCapabilities + "\\FileAssociations", ".pqa", "pqaFile", false},
             {Root::CurrentUser, kCapabilities + "\\FileAssociations", ".prc", "prcFile", false},
             {Root::CurrentUser, "Software\\RegisteredApplications", "Pelorin", kCapabilities, false},
         }},
        {"registering",
         assoc::RegistrationEntries(".prc", "prcFile", "Palm Application",
                                    "C:\\Program Files\\Pelorin\\P.exe"),
         {
             {Root::Classes, ".prc", "", "prcFile", false},
             {Root::Classes, "prcFile", "", "Palm Application", false},
             {Root::CurrentUser, kFileExts + ".prc", "Application", "Pelorin.exe", true},
             {Root::Classes, "prcFile\\DefaultIcon", "", "C:\\Program Files\\Pelorin\\P.exe,0", false},
             {Root::Classes, "prcFile\\Shell\\open", "MultiSelectModel", "Player", false},
             {Root::Classes, "prcFile\\Shell\\open\\command", "",
              "\"C:\\Program Files\\Pelorin\\P.exe\" \"%1\"", true},
         }},
        {"handing back the chosen program",
         {assoc::HandBackChoiceEntry(".pqa")},
         {{Root::CurrentUser, kFileExts + ".pqa", "Application", "InstApp.exe", true}}},
        {"handing back to the installer found",
         assoc::HandBackInstallerEntries("pqaFile", "C:\\Palm Desktop\\InstApp.exe"),
         {
             {Root::Classes, "pqaFile\\Shell\\open\\command", "", "\"C:\\Palm Desktop\\InstApp.exe\" \"%1\"",
              true},
             {Root::Classes, "pqaFile\\DefaultIcon", "", "C:\\Palm Desktop\\InstApp.exe,0", false},
             {Root::Classes, "pqaFile\\Shell\\open", "MultiSelectModel", "Document", false},
         }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entries, c.expected);
    }
}

TEST(AssociationEntries, AChoiceOfTheUsersOwnLeavesUsTheOpenerOnlyWhenItNamesUs) {
    const struct {
        const char* choice;
        bool leavesUs;
    } cases[] = {
        {"", true},
        {"prcFile", true},
        {"PRCFILE", true},
        {"Applications\\Pelorin.exe", true},
        {"applications\\PELORIN.EXE", true},
        {"pdbFile", false},
        {"prcFile2", false},
        {"Applications\\Pelorin.exe2", false},
        {"Applications\\InstApp.exe", false},
        {"Pelorin.exe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assoc::ChoiceLeavesUsTheOpener(c.choice, "prcFile"), c.leavesUs) << c.choice;
}

}  // namespace
