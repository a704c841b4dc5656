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

TEST(AssociationEntries, ListWhatIsWrittenInTheOrderItIsWritten) {
    const ListCase cases[] = {
        {"registering",
         assoc::RegistrationEntries(".prc", "prcFile", "Palm Application",
                                    "C:\\Program Files\\Pelorin\\P.exe"),
         {
             {Root::Classes, ".prc", "", "prcFile", false},
             {Root::Classes, "prcFile", "", "Palm Application", false},
             {Root::CurrentUser, kFileExts + ".prc", "Application", "Pelorin.exe", true},
             {Root::Classes, "prcFile\\DefaultIcon", "", "C:\\Program Files\\Pelorin\\P.exe,0", false},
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
         }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entries, c.expected);
    }
}

}  // namespace
