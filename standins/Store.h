// What the three stand-in libraries share: where their store is, the store
// file sync-store.ini looked at on each call, and the call log calls.log.
// README.md beside this file describes both files.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "standins/Ini.h"

namespace standin {

// The full file name of the module (DLL or EXE) this code is linked into.
std::string ModuleFile();
// The folder part of a file name, without the last backslash.
std::string FolderOf(const std::string& file);
// The part after the last backslash, slash or colon.
std::string FileNameOf(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);
// Creates the folder and any missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& folder);
// Appends one line and CR LF; false when the file cannot be written.
bool AppendLine(const std::string& file, const std::string& line);

// PELORIN_STANDIN_STORE when set and not empty, else the folder of ModuleFile().
std::string StoreFolder();

// A conduit identifier text as a number: its first four bytes read big-endian
// (a four-character code), missing bytes as 0; a null text gives 0.
DWORD ConduitNumber(const char* text);

// The store file as it is now, so that a test may change it between two calls:
// its size and write time are looked at on every call, the file is read again
// unless they are those of an earlier read made well after its last write,
// and parsed again only when its bytes have changed.
class Store {
public:
    Store();

    const std::string& Folder() const { return folder_; }
    const Ini& File() const { return *ini_; }
    // Changes the file and saves it when that changes a line; true when the
    // file holds the entry afterwards.
    bool Set(const char* section, const std::string& key, const std::string& value);
    // Takes the entry out and saves the file when it was there.
    void Erase(const char* section, const std::string& key);

    // The section's Count=, 0 when missing or not a number.
    int Count(const char* section) const;
    // The entry "index=" of a section, for an index below its Count only.
    std::optional<std::string> Item(const char* section, int index) const;
    // [Fail] key=1.
    bool Fails(const char* key) const;
    // Unless [Log] Calls=0: every call is written to calls.log.
    bool LogsCalls() const;
    // The index is in the comma list of [Fail] key=.
    bool FailsAt(const char* key, int index) const;
    // The index of the [Users] entry with exactly this name, -1 when none has it.
    int UserIndex(const char* name) const;

private:
    bool Save();

    std::string folder_;
    std::shared_ptr<const Ini> ini_;
};

// The fields of one side of a call log line, each written " key=value".
class Fields {
public:
    Fields& Number(const char* key, long long value);
    // The value the pointer points at, or "null".
    Fields& Pointee(const char* key, const int* value);
    // The text in double quotes as it is, or null (no quotes) for a null pointer.
    Fields& Text(const char* key, const char* text);
    Fields& Text(const char* key, const std::string& text);
    Fields& Word(const char* key, const char* word);
    const std::string& Line() const { return line_; }

private:
    std::string line_;
};

// One call of an operation: the store as it is at the call, and the fields of
// its line in calls.log, "LIBRARY ORDINAL <args> -> RESULT <out>".
class Call {
public:
    Call(const char* library, int ordinal) : library_(library), ordinal_(ordinal) {}

    Store store;
    Fields args;
    Fields out;

    // Writes the line and hands the result back for the caller to return.
    int End(int result) const;

private:
    const char* library_;
    int ordinal_;
};

// Copies the text into the caller's buffer of `capacity` bytes with its
// terminator, or, when `unterminated`, fills every byte with the text repeated
// ('#' for an empty text) and no terminator, as a library that overruns would;
// logs what it wrote under `key`. False, writing nothing, when the text and
// terminator do not fit or there is no buffer.
bool WriteText(const std::string& text, char* buffer, const int* capacity, bool unterminated, Fields& out,
               const char* key);

}  // namespace standin
