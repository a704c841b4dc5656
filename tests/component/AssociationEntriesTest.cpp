// The association entries of a file type, spelled out as the shell reads them.
#include "registry/AssociationEntries.h"
#include "registry/RegistryLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace assoc {

// Checks the lists of registry entries that assoc builds for each occasion, and the rules that
// tell whether this program opens a file type. Lists are compared whole, so a missing entry or a
// changed order fails as surely as a wrong text. The equality here and the printer after it stand
// in Entry's own namespace, where gtest finds them by argument-dependent lookup, even for a
// vector's elements.
bool operator==(const Entry& a, const Entry& b) {
    return a.root == b.root && a.path == b.path && a.name == b.name && a.text == b.text &&
           a.decidesOpener == b.decidesOpener;
}

// Lets gtest show a differing entry as a readable line instead of raw bytes. A key's default value
// has an empty name and shows as empty brackets: HKCR\.prc [] = "prcFile". A root other than
// Classes is shown as HKCU.
void PrintTo(const Entry& entry, std::ostream* os) {
    *os << (entry.root == Root::Classes ? "HKCR" : "HKCU") << "\\" << entry.path << " [" << entry.name
        << "] = \"" << entry.text << "\"" << (entry.decidesOpener ? " (decides)" : "");
}

}  // namespace assoc

namespace {

using assoc::Entry;
using assoc::Root;

// Ends in a backslash so that an extension can be joined straight on, as in kFileExts + ".prc";
// kCapabilities has no such ending.
const std::string kFileExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\";

struct ListCase {
    const char* what;
    std::vector<Entry> entries;
    std::vector<Entry> expected;
};

// Serves twice: as the path of the entries under it and as the text of the RegisteredApplications
// entry, by which Windows finds them.
const std::string kCapabilities = "Software\\Pelorin\\Capabilities";
// The program's path is quoted because of its space, and so is %1, which the shell replaces with
// the file's path.
constexpr char kCommand[] = "\"C:\\Program Files\\Pelorin\\P.exe\" \"%1\"";
constexpr char kIcon[] = "C:\\Program Files\\Pelorin\\P.exe,0";

TEST(AssociationEntries, ListWhatIsWrittenInTheOrderItIsWritten) {
    const ListCase cases[] = {
        {"every start",
         assoc::ApplicationEntries("C:\\Program Files\\Pelorin\\P.exe"),
         {
             {Root::Classes, "Applications\\Pelorin.exe\\shell", "", "open", false},
             {Root::Classes, "Applications\\Pelorin.exe\\shell", "FriendlyCache", "Pelorin", false},
             {Root::Classes, "Applications\\Pelorin.exe\\shell\\open", "MultiSelectModel", "Player", false},
             {Root::Classes, "Applications\\Pelorin.exe\\shell\\open\\command", "", kCommand, false},
             {Root::Classes, "Applications\\Pelorin.exe", "FriendlyAppName", "Pelorin", false},
             {Root::Classes, "Applications\\Pelorin.exe\\SupportedTypes", ".pdb", "", false},
             {Root::Classes, "Applications\\Pelorin.exe\\SupportedTypes", ".pqa", "", false},
             {Root::Classes, "Applications\\Pelorin.exe\\SupportedTypes", ".prc", "", false},
             {Root::Classes, "Pelorin.pdb", "", "Palm Database", false},
             {Root::Classes, "Pelorin.pdb\\DefaultIcon", "", kIcon, false},
             {Root::Classes, "Pelorin.pdb\\Shell\\open", "MultiSelectModel", "Player", false},
             {Root::Classes, "Pelorin.pdb\\Shell\\open\\command", "", kCommand, false},
             {Root::Classes, "Pelorin.pqa", "", "Palm Query Application", false},
             {Root::Classes, "Pelorin.pqa\\DefaultIcon", "", kIcon, false},
             {Root::Classes, "Pelorin.pqa\\Shell\\open", "MultiSelectModel", "Player", false},
             {Root::Classes, "Pelorin.pqa\\Shell\\open\\command", "", kCommand, false},
             {Root::Classes, "Pelorin.prc", "", "Palm Application", false},
             {Root::Classes, "Pelorin.prc\\DefaultIcon", "", kIcon, false},
             {Root::Classes, "Pelorin.prc\\Shell\\open", "MultiSelectModel", "Player", false},
             {Root::Classes, "Pelorin.prc\\Shell\\open\\command", "", kCommand, false},
             {Root::Classes, ".pdb\\OpenWithProgids", "Pelorin.pdb", "", false},
             {Root::Classes, ".pqa\\OpenWithProgids", "Pelorin.pqa", "", false},
             {Root::Classes, ".prc\\OpenWithProgids", "Pelorin.prc", "", false},
             {Root::CurrentUser, kCapabilities, "ApplicationName", "Pelorin", false},
             {Root::CurrentUser, kCapabilities, "ApplicationDescription",
              "Installs handheld files through the HotSync software.", false},
             {Root::CurrentUser, kCapabilities, "ApplicationIcon", kIcon, false},
             {Root::CurrentUser, kCapabilities + "\\FileAssociations", ".pdb", "Pelorin.pdb", false},
             {Root::CurrentUser, kCapabilities + "\\FileAssociations", ".pqa", "Pelorin.pqa", false},
             {Root::CurrentUser, kCapabilities + "\\FileAssociations", ".prc", "Pelorin.prc", false},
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

const layout::PalmFileType& kPrc = layout::PalmFileTypes[2];

// The choice must match a whole name, in any letter case: the extension's class prcFile, our class
// for this extension, or our Applications key. An empty choice leaves us the opener too. prcFile2
// would slip through a comparison of beginnings, and Pelorin.pdb is ours but belongs to another
// extension.
TEST(AssociationEntries, AChoiceOfTheUsersOwnLeavesUsTheOpenerOnlyWhenItNamesUs) {
    const struct {
        const char* choice;
        bool leavesUs;
    } cases[] = {
        {"", true},
        {"prcFile", true},
        {"PRCFILE", true},
        {"Pelorin.prc", true},
        {"pelorin.PRC", true},
        {"Applications\\Pelorin.exe", true},
        {"applications\\PELORIN.EXE", true},
        {"pdbFile", false},
        {"Pelorin.pdb", false},
        {"prcFile2", false},
        {"Pelorin.prc2", false},
        {"Applications\\Pelorin.exe2", false},
        {"Applications\\InstApp.exe", false},
        {"Pelorin.exe", false},
    };
    // Stops the test if the table's rows have moved, since the cases below would then be judged
    // against the wrong file type.
    ASSERT_STREQ(kPrc.extension, ".prc");
    for (const auto& c : cases)
        EXPECT_EQ(assoc::ChoiceLeavesUsTheOpener(c.choice, kPrc), c.leavesUs) << c.choice;
}

// Addresses are compared, so the answer must be the table's own row and not a copy. A part of an
// extension, such as .pq of .pqa, or one without its dot gives null.
TEST(AssociationEntries, TheFileTypeOfAnExtensionIsItsRowInAnyLetterCase) {
    EXPECT_EQ(assoc::FileTypeOf(".prc"), &layout::PalmFileTypes[2]);
    EXPECT_EQ(assoc::FileTypeOf(".PDB"), &layout::PalmFileTypes[0]);
    EXPECT_EQ(assoc::FileTypeOf(".pq"), nullptr);
    EXPECT_EQ(assoc::FileTypeOf("prc"), nullptr);
}

TEST(AssociationEntries, WhereTheSystemAnswersItDecidesElseTheRegistry) {
    using assoc::EffectiveDefault;
    constexpr EffectiveDefault kNone = EffectiveDefault::NoAnswer;
    constexpr EffectiveDefault kOurs = EffectiveDefault::Ours;
    constexpr EffectiveDefault kAnother = EffectiveDefault::Another;
    // The facts: our registered entries, the extension's class, UserChoice, UserChoiceLatest, the answer.
    const struct {
        const char* what;
        assoc::OpenerFacts facts;
        bool opener;
    } cases[] = {
        // No answer (XP, or the question failed): the registry decides.
        {"the registry ours", {true, "prcFile", "", "", kNone}, true},
        {"the extension's class in other letter case", {true, "PrcFile", "", "", kNone}, true},
        {"the user's choice naming our own class", {true, "prcFile", "Pelorin.prc", "", kNone}, true},
        {"the latest choice naming our application",
         {true, "prcFile", "", "Applications\\Pelorin.exe", kNone},
         true},
        {"the extension naming another class", {true, "Other.prc", "", "", kNone}, false},
        {"the extension naming our own class", {true, "Pelorin.prc", "", "", kNone}, false},
        {"the extension naming no class", {true, "", "", "", kNone}, false},
        {"the registered entries not ours", {false, "prcFile", "", "", kNone}, false},
        {"the user's choice naming another", {true, "prcFile", "Other.prc", "", kNone}, false},
        {"the latest choice naming another", {true, "prcFile", "Pelorin.prc", "Other.prc", kNone}, false},
        // The system's answer alone.
        {"the registry ours, the answer ours", {true, "prcFile", "", "", kOurs}, true},
        {"the registry ours, the answer another", {true, "prcFile", "", "", kAnother}, false},
        {"never registered (chosen in the settings), the answer ours", {false, "", "", "", kOurs}, true},
        {"the extension naming another class, the answer ours", {true, "Other.prc", "", "", kOurs}, true},
        {"a stale choice naming another, the answer ours", {true, "prcFile", "Other.prc", "", kOurs}, true},
        {"a stale latest choice naming another, the answer ours",
         {true, "prcFile", "", "Other.prc", kOurs},
         true},
        {"the choice naming our own class, the answer another",
         {true, "prcFile", "Pelorin.prc", "", kAnother},
         false},
        {"nothing ours, the answer another", {false, "Other.prc", "Other.prc", "Other.prc", kAnother}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(assoc::IsOpener(c.facts, kPrc), c.opener) << c.what;
}

}  // namespace
