/*
 * Keeps a store folder on disk that tests fill and later read back. The setters all go through
 * Set, which updates the sections in memory and rewrites the ini file from them. The constructor
 * publishes the folder through an environment variable, so a store must exist before any program
 * meant to use it starts. Results are read from disk at each call: the log, the install folders
 * and the ini file.
 */
#include "tests/support/StandinStore.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace teststore {

namespace {

constexpr char kStoreVariable[] = "PELORIN_STANDIN_STORE";

}  // namespace

std::vector<std::string> ReadLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The process id, tick count and serial keep names apart, the serial even for two calls within one
// tick. GetTempPathA ends its path with a backslash, so the format adds none.
std::string MakeScratchFolder(const std::string& label) {
    static int serial = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    char name[MAX_PATH];
    std::snprintf(name, sizeof(name), "%spelorin-%s-%lu-%lu-%d", temp, label.c_str(), GetCurrentProcessId(),
                  GetTickCount(), ++serial);
    CreateDirectoryA(name, nullptr);
    return name;
}

StandinStore::StandinStore() : folder_(MakeScratchFolder("store")), ini_(folder_ + "\\sync-store.ini") {
    // The variable is one for the whole process: a second store takes it over, and destroying
    // either store clears it.
    SetEnvironmentVariableA(kStoreVariable, folder_.c_str());
    SetUserCount(0);
    SetConduitCount(0);
}

StandinStore::~StandinStore() {
    SetEnvironmentVariableA(kStoreVariable, nullptr);
}

// A known key keeps its place and takes the new value. The rewrite drops whatever anyone else
// wrote to the file.
void StandinStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    auto found =
        std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == section; });
    if (found == sections_.end()) found = sections_.insert(sections_.end(), {section, {}});
    auto& entries = found->second;
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (entry == entries.end())
        entries.emplace_back(key, value);
    else
        entry->second = value;

    std::ofstream out(ini_, std::ios::binary | std::ios::trunc);
    for (const auto& [name, values] : sections_) {
        out << "[" << name << "]\r\n";
        for (const auto& [k, v] : values) out << k << "=" << v << "\r\n";
    }
}

// Two names give Count=2 and entries 0 and 1. After an earlier list of three, entry 2 stays in the
// file, beyond the count.
void StandinStore::SetUsers(const std::vector<std::string>& names) {
    SetUserCount(static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) Set("Users", std::to_string(i), "\"" + names[i] + "\"");
}

void StandinStore::SetUserCount(int count) {
    Set("Users", "Count", std::to_string(count));
}

void StandinStore::SetConduits(const std::vector<std::string>& idTexts) {
    SetConduitCount(static_cast<int>(idTexts.size()));
    for (std::size_t i = 0; i < idTexts.size(); ++i) Set("Conduits", std::to_string(i), idTexts[i]);
}

void StandinStore::SetConduitCount(int count) {
    Set("Conduits", "Count", std::to_string(count));
}

void StandinStore::SetFailure(const std::string& key, const std::string& value) {
    Set("Fail", key, value);
}

std::vector<std::string> StandinStore::Calls() const {
    return ReadLines(folder_ + "\\calls.log");
}

std::vector<std::string> StandinStore::TakeCalls() {
    std::vector<std::string> calls = Calls();
    DeleteFileA((folder_ + "\\calls.log").c_str());
    return calls;
}

std::vector<std::string> StandinStore::CallsOf(const std::string& libraryAndOrdinal) const {
    std::vector<std::string> matching;
    // The added space ends the ordinal, so "INSTAIDE 10" does not match a line that starts
    // "INSTAIDE 102 ".
    for (const std::string& call : Calls())
        if (call.compare(0, libraryAndOrdinal.size() + 1, libraryAndOrdinal + " ") == 0)
            matching.push_back(call);
    return matching;
}

std::vector<std::string> StandinStore::QueuedFiles(const std::string& user) const {
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "\\Users\\" + user + "\\Install\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}

// Read from the file, since sections_ holds only what the setters put in. Call it before any
// further setter, which would rewrite the file.
std::vector<std::string> StandinStore::Actions() const {
    std::vector<std::string> actions;
    bool inActions = false;
    for (const std::string& line : ReadLines(ini_)) {
        if (!line.empty() && line.front() == '[')
            inActions = line == "[Actions]";
        else if (inActions && !line.empty())
            actions.push_back(line);
    }
    return actions;
}

}  // namespace teststore
