// A scratch store for the stand-in sync libraries (standins/README.md): users,
// conduits and failure switches go in, the call log and the queued files come out.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace teststore {

class StandinStore {
public:
    // A new, empty store folder; the stand-ins in this process and in the
    // programs it starts use it.
    StandinStore();
    ~StandinStore();
    StandinStore(const StandinStore&) = delete;
    StandinStore& operator=(const StandinStore&) = delete;

    const std::string& Folder() const { return folder_; }

    void SetUsers(const std::vector<std::string>& names);
    // What the user count reports, apart from the names listed.
    void SetUserCount(int count);
    void SetConduits(const std::vector<std::string>& idTexts);
    void SetConduitCount(int count);
    // A [Fail] switch, e.g. ("UserName", "1,2") or ("QueueFile", "1").
    void SetFailure(const std::string& key, const std::string& value);

    // The lines of calls.log, in order, and forgets them.
    std::vector<std::string> TakeCalls();
    // The lines of calls.log of one library and ordinal, e.g. ("INSTAIDE 102").
    std::vector<std::string> CallsOf(const std::string& libraryAndOrdinal) const;
    // The files queued for a user, by name.
    std::vector<std::string> QueuedFiles(const std::string& user) const;
    // [Actions] as "userId.conduitId=code" lines.
    std::vector<std::string> Actions() const;

private:
    void Set(const std::string& section, const std::string& key, const std::string& value);
    std::vector<std::string> Calls() const;

    std::string folder_;
    std::string ini_;
    // The store's sections and entries in the order first set; the whole file is rewritten on each change.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
};

// The lines of a text file, without their line ends; none when it is missing.
std::vector<std::string> ReadLines(const std::string& file);
// A new empty folder under the system's temporary folder, its name holding `label`.
std::string MakeScratchFolder(const std::string& label);

}  // namespace teststore
