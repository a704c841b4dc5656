/*
 * Flattens registry trees into one sorted map from item to text, then compares two such maps.
 * SnapshotRegistry starts a recursive walk at three roots, and the walk stores an entry for a key
 * before those of its values and subkeys. The comparison operator at the heart of the map also
 * drives Diff, which steps through both maps in parallel and so depends on them sharing that
 * order. SnapshotPaths and IsAtOrBelow work on paths spelled as the walk spells them, so a caller
 * can tell which changes belong to a given key.
 */
#include "tests/support/RegistrySnapshot.h"

#include <sddl.h>

#include <algorithm>
#include <cstdio>

namespace testreg {

namespace {

// Folds A to Z alone, whatever the C locale is; other bytes keep their value.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A strict ordering, as std::map requires: "abc" and "ABC" are each not less than the other, and a
// text sorts before a longer one that it begins.
bool LessBlind(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

// Derived from LessBlind, so equality here cannot disagree with the order of the map.
bool EqualBlind(const std::string& a, const std::string& b) {
    return !LessBlind(a, b) && !LessBlind(b, a);
}

// Texts show as text, with quotes, control and 8-bit bytes escaped; anything else as hex.
std::string Describe(DWORD type, const BYTE* data, DWORD size) {
    // A REG_SZ holding "Hi" and its terminator gives: type 1, 3 bytes: "Hi\x00". A REG_DWORD of 5
    // gives: type 4, 4 bytes: 05 00 00 00. Since the type and size are part of the text, a change
    // in either shows up in Diff even when the visible characters stay the same.
    char part[16];
    std::snprintf(part, sizeof(part), "type %lu, ", type);
    std::string text = part;
    std::snprintf(part, sizeof(part), "%lu bytes: ", size);
    text += part;
    const bool isText = type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
    if (isText) text += '"';
    for (DWORD i = 0; i < size; ++i) {
        const BYTE b = data[i];
        if (isText && b >= 32 && b < 127 && b != '"') {
            text += static_cast<char>(b);
            continue;
        }
        std::snprintf(part, sizeof(part), isText ? "\\x%02x" : "%02x ", b);
        text += part;
    }
    if (isText) text += '"';
    return text;
}

void Walk(HKEY key, const std::string& path, Snapshot& snapshot) {
    DWORD subkeys = 0, longestSubkey = 0, values = 0, longestName = 0, largestData = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values,
                         &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS) {
        snapshot[{path, std::nullopt}] = "key (no information)";
        return;
    }
    // An empty optional marks the key itself. The default value has an empty name instead, so the
    // two stay separate entries.
    snapshot[{path, std::nullopt}] = "key";

    // Room for one more byte each, as some systems report the lengths without the terminator.
    std::vector<char> name(longestName + 2);
    std::vector<BYTE> data(largestData + 2);
    for (DWORD index = 0; index < values; ++index) {
        // Both lengths go in as the room available and come back as the length used, so they are
        // set again for each value; otherwise a short value would shrink the room for the next.
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValueA(key, index, name.data(), &nameLength, nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS)
            continue;
        snapshot[{path, std::string(name.data(), nameLength)}] = Describe(type, data.data(), size);
    }

    // The names are gathered before the walk goes deeper, so the enumeration by index is finished
    // by the time the child keys are opened.
    std::vector<std::string> children;
    std::vector<char> child(longestSubkey + 2);
    for (DWORD index = 0; index < subkeys; ++index) {
        DWORD length = static_cast<DWORD>(child.size());
        if (RegEnumKeyExA(key, index, child.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
            ERROR_SUCCESS)
            children.emplace_back(child.data(), length);
    }
    for (const std::string& childName : children) {
        const std::string childPath = path + "\\" + childName;
        HKEY opened = nullptr;
        if (RegOpenKeyExA(key, childName.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
            snapshot[{childPath, std::nullopt}] = "key (cannot be read)";
            continue;
        }
        Walk(opened, childPath, snapshot);
        RegCloseKey(opened);
    }
}

// Returns an empty text when the token cannot be opened or read.
std::string UserSid() {
    std::string sid;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return sid;
    DWORD size = 0;
    // This call has no buffer and serves to learn the size; the second one fills the buffer.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    char* text = nullptr;
    // The SID pointer leads into the buffer, which must therefore outlive the conversion. The text
    // is allocated by the system and goes back through LocalFree.
    if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        sid = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

}  // namespace

bool CaseBlindLess::operator()(const ItemName& a, const ItemName& b) const {
    if (LessBlind(a.path, b.path)) return true;
    if (LessBlind(b.path, a.path)) return false;
    // The key itself (no value name) comes before its values.
    if (!a.value || !b.value) return !a.value && b.value;
    // Reached when both items are values of the same key.
    return LessBlind(*a.value, *b.value);
}

Snapshot SnapshotRegistry() {
    const struct {
        HKEY root;
        const char* name;
    } roots[] = {
        {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
        {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
        {HKEY_USERS, "HKEY_USERS"},
    };
    Snapshot snapshot;
    for (const auto& root : roots) Walk(root.root, root.name, snapshot);
    return snapshot;
}

// A merge of two sorted sequences. With A and C before, and A and B after: A matches, B sorts
// before C and is reported as added, then the second map is at its end and C is reported as
// removed.
std::vector<Change> Diff(const Snapshot& before, const Snapshot& after) {
    std::vector<Change> changes;
    auto b = before.begin();
    auto a = after.begin();
    const CaseBlindLess less;
    while (b != before.end() || a != after.end()) {
        if (a == after.end() || (b != before.end() && less(b->first, a->first))) {
            changes.push_back({b->first, b->second, std::nullopt});
            ++b;
        } else if (b == before.end() || less(a->first, b->first)) {
            changes.push_back({a->first, std::nullopt, a->second});
            ++a;
        } else {
            // The items are equal without letter case here, so a name whose case alone changed is
            // not reported.
            if (b->second != a->second) changes.push_back({a->first, b->second, a->second});
            ++a;
            ++b;
        }
    }
    return changes;
}

std::ostream& operator<<(std::ostream& os, const Change& change) {
    os << (!change.before ? "+ " : !change.after ? "- " : "~ ") << change.item.path;
    // A default value prints as [], which sets it apart from its key, printed without brackets.
    if (change.item.value) os << " [" << *change.item.value << "]";
    if (change.before) os << "  was: " << *change.before;
    if (change.after) os << "  now: " << *change.after;
    return os;
}

std::vector<std::string> SnapshotPaths(HKEY root, const std::string& path) {
    // Looked up once and kept for later calls.
    static const std::string sid = UserSid();
    const std::string user = "HKEY_USERS\\" + sid;
    if (root == HKEY_CURRENT_USER) return {"HKEY_CURRENT_USER\\" + path, user + "\\" + path};
    if (root == HKEY_CLASSES_ROOT)
        return {"HKEY_LOCAL_MACHINE\\Software\\Classes\\" + path,
                "HKEY_CURRENT_USER\\Software\\Classes\\" + path, user + "\\Software\\Classes\\" + path,
                user + "_Classes\\" + path};
    // Other roots give an empty list, even those that SnapshotRegistry walks.
    return {};
}

bool IsAtOrBelow(const std::string& path, const std::string& folder) {
    if (path.size() < folder.size() || !EqualBlind(path.substr(0, folder.size()), folder)) return false;
    // The prefix must end at a separator: "A\B\C" lies below "A\B", while "A\Bc" shares the prefix
    // and is rejected.
    return path.size() == folder.size() || path[folder.size()] == '\\';
}

}  // namespace testreg
