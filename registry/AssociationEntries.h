// The registry entries of the shell association, as data: what every start
// writes to offer the program, what registering a file type writes, and what
// handing the type back writes; and the rule that tells from what is read
// whether the program is a type's opener. No platform calls, so they also
// build natively for the sanitizers.
#pragma once

#include "registry/RegistryLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace assoc {

// Where an entry's key path starts; the Win32 side maps it to a root key.
enum class Root { Classes, CurrentUser };

// One text value of one key.
struct Entry {
    Root root;
    std::string path;
    std::string name;  // empty: the key's default value
    std::string text;
    // Read back to tell whether the program is the type's opener.
    bool decidesOpener;
};

// The entries that offer the program, in order: the shell's application entry
// for the program, the name "Open with" shows for it and the types it is offered
// for, the program's own class of each type (named in the file types' table),
// then the program offered as a candidate opener the way current Windows asks
// programs to: its own class under the extension's OpenWithProgids, and the
// registered application, its capabilities naming the same classes and its name
// under RegisteredApplications. They offer; they take nothing over, and the shared
// classes, which may name the standard installer, are not among them. The setup
// writes them all for every user; a start writes the classes, and the registered
// application (the entries of Root::CurrentUser) only where the setup's is absent.
std::vector<Entry> ApplicationEntries(std::string_view exePath);

// The six entries registering writes, in the order they are written: the
// extension's class, the class's friendly name, the program chosen for the
// extension, the class's icon, how its open verb takes a selection, and its
// open command.
std::vector<Entry> RegistrationEntries(std::string_view extension, std::string_view progId,
                                       std::string_view friendlyName, std::string_view exePath);

// Handing back writes the standard installer as the chosen program first;
// only then is the installer looked up, and only when it is found are its
// command, icon and the open verb's default selection model written, in that order.
Entry HandBackChoiceEntry(std::string_view extension);
std::vector<Entry> HandBackInstallerEntries(std::string_view progId, std::string_view installerPath);

// Whether the user's own choice of opener for a file type (the class named by
// UserChoice, empty when there is none) leaves the program the opener: no
// choice, the type's shared class, the program's own class, or the program's
// application class. Class names are key names, which Windows compares without
// regard to letter case.
bool ChoiceLeavesUsTheOpener(std::string_view choice, const layout::PalmFileType& type);

// The row of the file types' table for an extension (in any letter case); nullptr for another.
const layout::PalmFileType* FileTypeOf(std::string_view extension);

// What the system answers when asked which class really opens a type's files
// (Vista and later), which takes in the user's own choice as Windows honours it.
enum class EffectiveDefault {
    NoAnswer,  // before Vista, or the question failed
    Ours,      // a class whose open command is the program's own
    Another,   // any other class
};

// What tells whether the program opens a file type.
struct OpenerFacts {
    // The entries registering writes to be read back (the program chosen for the
    // extension, the shared class's open command) are the program's.
    bool registeredEntriesOurs;
    // The extension's class in the merged view of the classes.
    std::string extensionClass;
    // The user's own choice of opener, the class UserChoice names, and the one
    // UserChoiceLatest names; empty where there is none.
    std::string usersChoice;
    std::string usersLatestChoice;
    EffectiveDefault effectiveDefault;
};

// Where the system answers, its answer alone decides: it is what a double-click
// does, whatever the registry's values say (a choice made in the system's own
// settings writes none of them, and a stale choice Windows ignores still stands
// there). Without an answer the registry decides: the program opens the type
// only when its registered entries are its own, the extension names the shared
// class they belong to (another class there opens the files whatever that class
// says), and neither choice of the user's own names another program.
bool IsOpener(const OpenerFacts& facts, const layout::PalmFileType& type);

}  // namespace assoc
