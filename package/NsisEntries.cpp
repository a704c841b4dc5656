// Writes the setup's registry include (NSIS) from the program's own layout and
// lists of entries, so that the setup names the keys Pelorin names, and writes,
// removes and hands back exactly what a start of Pelorin writes, with no copy of
// any text to drift:
//
//   ${SETTINGS_KEY} and the rest   each key and value of the layout the setup's
//                                  scripts name themselves, named for its constant
//   ForEachFileType MACRO          MACRO inserted for each file type's extension
//   WriteCandidateEntries          the entries every start writes, machine-wide
//   RemoveCandidateEntries ROOT    the same entries removed from HKLM or HKCU
//   HandBackTypes ROOT             each type handed back in one class layer
//   HandBackChoices                each type's chosen program handed back (HKCU)
//
// Built for the build machine and run there (package/CMakeLists.txt), from the
// text rules (cmake/TextSources.cmake), which make no platform calls.
//
//   NsisEntries <include to write>
#include "registry/AssociationEntries.h"
#include "registry/CommandText.h"
#include "registry/RegistryLayout.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Stand-ins for the two paths, put in the program's texts and replaced by NSIS
// variables once the texts are quoted: neither character occurs in a registry
// text of the program's, and quoting leaves both alone.
constexpr char kProgramMark[] = "\x01";
constexpr char kInstallerMark[] = "\x02";
constexpr std::string_view kProgramVariable = "$INSTDIR\\Pelorin.exe";
// The hand-back macros take the installer's path in this register; empty when none was found.
constexpr std::string_view kInstallerVariable = "$R0";

void ReplaceAll(std::string& text, std::string_view mark, std::string_view by) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

// A text as an NSIS string in double quotes: "$" and the quote escaped, the two
// path marks made the variables they stand for.
std::string Quoted(std::string text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '$')
            quoted += "$$";
        else if (c == '"')
            quoted += "$\\\"";
        else
            quoted += c;
    }
    quoted += '"';
    ReplaceAll(quoted, kProgramMark, kProgramVariable);
    ReplaceAll(quoted, kInstallerMark, kInstallerVariable);
    return quoted;
}

// Where an entry's key lies below a root key of the setup's: the classes in
// "Software\Classes"; the user's other entries, machine-wide, at the same path
// under HKLM, which is where Windows reads a registered application for every user.
std::string KeyPath(const assoc::Entry& entry) {
    if (entry.root == assoc::Root::Classes) return layout::kUserClassesPrefix + entry.path;
    return entry.path;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool IsAtOrBelow(std::string_view path, std::string_view key) {
    return path == key || (StartsWith(path, key) && path.size() > key.size() && path[key.size()] == '\\');
}

// The key below which everything is the program's own, removed whole; empty
// when the entry's key is shared with others (an extension, the list of
// registered applications). The program's own: its application class, its
// capabilities, and classes named for it ("Pelorin.<type>").
std::string OwnKeyOf(const assoc::Entry& entry) {
    if (entry.root == assoc::Root::Classes) {
        if (IsAtOrBelow(entry.path, layout::kOurApplicationClass))
            return layout::kUserClassesPrefix + std::string(layout::kOurApplicationClass);
        const std::string ownClassPrefix = std::string(layout::kFriendlyName) + ".";
        if (StartsWith(entry.path, ownClassPrefix))
            return layout::kUserClassesPrefix + entry.path.substr(0, entry.path.find('\\'));
        return {};
    }
    if (IsAtOrBelow(entry.path, layout::kCapabilitiesKey)) return layout::kCapabilitiesKey;
    return {};
}

// A key and the keys above it, deepest first, down to the first key that names
// something of its own (an extension, a class, "Software\<name>"): never a root's
// "Software" or "Software\Classes".
std::vector<std::string> KeyAndParents(const std::string& path) {
    const std::size_t fixedParts = StartsWith(path, layout::kUserClassesPrefix) ? 2 : 1;
    std::vector<std::string> keys;
    std::string key = path;
    while (static_cast<std::size_t>(std::count(key.begin(), key.end(), '\\')) >= fixedParts) {
        keys.push_back(key);
        key.erase(key.rfind('\\'));
    }
    return keys;
}

struct Define {
    const char* name;
    std::string text;
};

// The keys and values of the layout that the setup's scripts read or write themselves
// (Locator.nsh, SyncFolder.nsh, Pelorin.nsi), the standard installer's name as Pelorin joins
// it to the desktop software's folder, and the file types' extensions.
void WriteLayout(std::FILE* out) {
    const Define defines[] = {
        {"SETTINGS_KEY", layout::kSettingsKey},
        {"CLASSES_PREFIX", layout::kUserClassesPrefix},
        {"OTHER_INSTALLER_COMMAND_KEY", layout::kOtherInstallerCommandKey},
        {"DESKTOP_CORE_KEY", layout::kDesktopCoreKey},
        {"DESKTOP_PATH_VALUE", layout::kDesktopPathValue},
        {"STANDARD_INSTALLER_COMMAND_KEY", layout::kStandardInstallerCommandKey},
        {"INSTALLER_IN_FOLDER", cmdtext::InstallerInFolder("")},
    };
    const struct {
        const char* name;
        std::size_t number;
    } numbers[] = {
        {"CUT_BEFORE_QUOTED_PLACEHOLDER", layout::kCutBeforeQuotedPlaceholder},
        {"CUT_BEFORE_PLACEHOLDER", layout::kCutBeforePlaceholder},
    };
    std::fputs(
        "; The keys Pelorin reads and writes that the setup's scripts name themselves, each\n"
        "; named for the layout's constant (registry/RegistryLayout.h): layout::kSettingsKey is\n"
        "; ${SETTINGS_KEY}. CLASSES_PREFIX is layout::kUserClassesPrefix, in front of a class\n"
        "; key's path below HKCU and HKLM alike; INSTALLER_IN_FOLDER what\n"
        "; cmdtext::InstallerInFolder adds to the desktop software's folder; the CUT_ numbers how far\n"
        "; ahead of its \"%\" a found command is cut.\n",
        out);
    for (const Define& define : defines)
        std::fprintf(out, "!define %s %s\n", define.name, Quoted(define.text).c_str());
    for (const auto& number : numbers) std::fprintf(out, "!define %s %zu\n", number.name, number.number);
    std::fputs(
        "\n; MACRO inserted once for each file type, with its extension, in the program's order.\n"
        "!macro ForEachFileType MACRO\n",
        out);
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        std::fprintf(out, "    !insertmacro ${MACRO} %s\n", Quoted(type.extension).c_str());
    std::fputs("!macroend\n\n", out);
}

std::size_t Depth(const std::string& path) {
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '\\'));
}

void WriteCandidateEntries(std::FILE* out, const std::vector<assoc::Entry>& entries) {
    std::fputs(
        "; The entries every start of Pelorin writes but \"/u\", machine-wide: the classes\n"
        "; in HKLM's, the registered application under HKLM\\Software.\n"
        "!macro WriteCandidateEntries\n",
        out);
    for (const assoc::Entry& entry : entries)
        std::fprintf(out, "    WriteRegStr HKLM %s %s %s\n", Quoted(KeyPath(entry)).c_str(),
                     Quoted(entry.name).c_str(), Quoted(entry.text).c_str());
    std::fputs("!macroend\n\n", out);
}

void WriteRemoval(std::FILE* out, const std::vector<assoc::Entry>& entries) {
    std::fputs(
        "; The same entries removed from one root, HKLM or HKCU: the program's own keys\n"
        "; whole, its values in shared keys, then every key they leave empty.\n"
        "!macro RemoveCandidateEntries ROOT\n",
        out);
    std::set<std::string> ownKeys;
    std::set<std::string> keys;
    for (const assoc::Entry& entry : entries) {
        const std::string own = OwnKeyOf(entry);
        if (!own.empty()) {
            ownKeys.insert(own);
            keys.insert(own);
            continue;
        }
        std::fprintf(out, "    DeleteRegValue ${ROOT} %s %s\n", Quoted(KeyPath(entry)).c_str(),
                     Quoted(entry.name).c_str());
        keys.insert(KeyPath(entry));
    }
    for (const std::string& own : ownKeys)
        std::fprintf(out, "    DeleteRegKey ${ROOT} %s\n", Quoted(own).c_str());

    std::vector<std::string> emptied;
    for (const std::string& key : keys)
        for (const std::string& parent : KeyAndParents(key))
            if (ownKeys.count(parent) == 0 &&
                std::find(emptied.begin(), emptied.end(), parent) == emptied.end())
                emptied.push_back(parent);
    std::stable_sort(emptied.begin(), emptied.end(),
                     [](const std::string& a, const std::string& b) { return Depth(a) > Depth(b); });
    for (const std::string& key : emptied)
        std::fprintf(out, "    DeleteRegKey /ifempty ${ROOT} %s\n", Quoted(key).c_str());
    std::fputs("!macroend\n\n", out);
}

bool SameValue(const assoc::Entry& a, const assoc::Entry& b) {
    return a.root == b.root && a.path == b.path && a.name == b.name;
}

void WriteHandBack(std::FILE* out) {
    std::fputs(
        "; Each type handed back in one class layer (ROOT\\Software\\Classes) where its\n"
        "; open command there is Pelorin's: what \"/u\" writes, with the installer's path\n"
        "; in $R0, or, where $R0 is empty, Pelorin's values taken out. HandBackClassValue\n"
        "; (the setup script) does the one value; PelorinOpens tells whether the command is ours.\n"
        "!macro HandBackTypes ROOT\n",
        out);
    for (const layout::PalmFileType& type : layout::PalmFileTypes) {
        const std::vector<assoc::Entry> ours =
            assoc::RegistrationEntries(type.extension, type.progId, type.friendlyName, kProgramMark);
        const std::vector<assoc::Entry> theirs = assoc::HandBackInstallerEntries(type.progId, kInstallerMark);
        for (const assoc::Entry& entry : ours) {
            if (entry.root != assoc::Root::Classes || !entry.decidesOpener) continue;
            std::fprintf(out, "    !insertmacro PelorinOpens ${ROOT} %s %s\n", Quoted(KeyPath(entry)).c_str(),
                         Quoted(entry.text).c_str());
        }
        std::fputs("    ${If} $R1 == yes\n", out);
        for (const assoc::Entry& handedBack : theirs) {
            const auto our = std::find_if(ours.begin(), ours.end(),
                                          [&](const assoc::Entry& e) { return SameValue(e, handedBack); });
            if (our == ours.end()) continue;
            std::fprintf(out, "        !insertmacro HandBackClassValue ${ROOT} %s %s %s %s\n",
                         Quoted(KeyPath(handedBack)).c_str(), Quoted(handedBack.name).c_str(),
                         Quoted(our->text).c_str(), Quoted(handedBack.text).c_str());
        }
        std::fputs("    ${EndIf}\n", out);
    }
    std::fputs("!macroend\n\n", out);

    std::fputs(
        "; Each type's chosen program under the user's FileExts, where it is Pelorin.\n"
        "!macro HandBackChoices\n",
        out);
    for (const layout::PalmFileType& type : layout::PalmFileTypes) {
        const assoc::Entry handedBack = assoc::HandBackChoiceEntry(type.extension);
        for (const assoc::Entry& our :
             assoc::RegistrationEntries(type.extension, type.progId, type.friendlyName, kProgramMark))
            if (SameValue(our, handedBack))
                std::fprintf(out, "    !insertmacro HandBackChoice %s %s %s %s\n",
                             Quoted(handedBack.path).c_str(), Quoted(handedBack.name).c_str(),
                             Quoted(our.text).c_str(), Quoted(handedBack.text).c_str());
    }
    std::fputs("!macroend\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: NsisEntries <include to write>\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs(
        "; Made at build time by package/NsisEntries.cpp from the program's own layout and lists\n"
        "; of entries (registry/RegistryLayout.h, registry/AssociationEntries.cpp); Pelorin.nsi\n"
        "; includes it before Locator.nsh and SyncFolder.nsh. Not to be edited.\n\n",
        out);
    WriteLayout(out);
    const std::vector<assoc::Entry> entries = assoc::ApplicationEntries(kProgramMark);
    WriteCandidateEntries(out, entries);
    WriteRemoval(out, entries);
    WriteHandBack(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
