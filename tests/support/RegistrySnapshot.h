// Snapshots for containment checks: every key and value of the registry the
// process sees, each with its content as text, and what changed between two
// snapshots. The same snapshot and difference serve for files and folders.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testreg {

// A key (its full path, starting with the root's name), a value (the key's
// path and the value's name), or a file or folder (its path alone).
struct ItemName {
    std::string path;
    std::optional<std::string> value;
};

// Registry and file names are compared as Windows does, without letter case.
struct CaseBlindLess {
    bool operator()(const ItemName& a, const ItemName& b) const;
};

// Each item with its content as readable text: "key" for a key, the type and
// the bytes for a value.
using Snapshot = std::map<ItemName, std::string, CaseBlindLess>;

// Every key and value below HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and
// HKEY_USERS. A key that cannot be read is listed with that as its content.
Snapshot SnapshotRegistry();

struct Change {
    ItemName item;
    std::optional<std::string> before;  // none: the item was added
    std::optional<std::string> after;   // none: the item was removed
};

// What was added, removed or changed, in the snapshots' order.
std::vector<Change> Diff(const Snapshot& before, const Snapshot& after);
// One line: "+", "-" or "~", the item, and its content before and after.
std::ostream& operator<<(std::ostream& os, const Change& change);

// The paths under which a key of a root shows in a snapshot: HKEY_CURRENT_USER
// also under HKEY_USERS\<the user's SID>, HKEY_CLASSES_ROOT in the machine's
// and the user's classes.
std::vector<std::string> SnapshotPaths(HKEY root, const std::string& path);

// Whether a path is `folder` itself or lies below it (letter case not counted).
bool IsAtOrBelow(const std::string& path, const std::string& folder);

}  // namespace testreg
