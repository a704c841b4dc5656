// The files of one start, and of the install dialog it shows: those its own command
// line names, then those that later starts hand over while it still takes them. Each
// file is held once, however a start names it.
#pragma once

#include "framework/AnsiText.h"
#include "framework/CommandTail.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// What the system names an open file by: its volume's serial number and the file's 128-bit
// identifier (low-order half first), in the layout of FILE_ID_INFO (Windows 8 and later; the XP
// headers lack it).
struct FileIdentity {
    ULONGLONG volume;
    ULONGLONG id[2];
};
// Fills `identity` for an open file; false where the system cannot say.
using FileIdentityLookup = bool (*)(HANDLE file, FileIdentity* identity);
// GetFileInformationByHandleEx for FileIdInfo, bound on first use: false before Windows 8, and
// on a file system that gives no such identifier.
bool SystemFileIdentity(HANDLE file, FileIdentity* identity);

// One file of a start.
struct SelectedFile {
    // What the install library gets: ANSI bytes that name the file (cmdtail::AnsiPath).
    std::string libraryPath;
    // The file's full path, without quotes, in its long form where it exists: what the dialog shows.
    std::u16string fullPath;
    // The same for every naming of the file (FileKey).
    std::u16string key;
};

class FileSelection {
public:
    // `toAnsi` and `shortPath` are how a path becomes the ANSI bytes the library takes.
    // `identity` is how a file is told from another (FileKey).
    explicit FileSelection(cmdtail::AnsiConverter toAnsi = ansitext::ToAnsi,
                           cmdtail::ShortPathLookup shortPath = ansitext::ShortPath,
                           FileIdentityLookup identity = SystemFileIdentity);

    // The files a start names itself, as it names them: without the tail's quotes, and a
    // relative path from the current folder, which the library then gets as it is. A file no
    // ANSI path names is left out, and every such file is named to the user in one message box.
    void AddNamed(const std::vector<std::u16string>& paths);
    // A file that another start handed over, another process's data: an ANSI full path, taken
    // only where it names an existing file. False once the selection is closed.
    bool AddHandedOver(const std::string& fullPath);

    const std::vector<SelectedFile>& Files() const { return m_files; }
    // Takes the file at `index` out (the user removed it from the list); named again, it joins again.
    void Remove(std::size_t index) { m_files.erase(m_files.begin() + static_cast<std::ptrdiff_t>(index)); }
    // The files as a later start hands them to the first, which may run in another folder: ANSI
    // full paths. Nothing where one has none (its folder lies outside the code page and has no
    // short name either): such a start keeps its files in a dialog of its own.
    std::optional<std::vector<std::string>> HandOverPaths() const;

    // Install, Show List or Cancel was pressed: what arrives later belongs to a new dialog.
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    // `message` is posted to `window` after each file added.
    void NotifyOnAdd(HWND window, UINT message);

private:
    // Adds a file whose key the list does not hold yet.
    void Add(SelectedFile file);

    cmdtail::AnsiConverter m_toAnsi;
    cmdtail::ShortPathLookup m_shortPath;
    FileIdentityLookup m_identity;
    std::vector<SelectedFile> m_files;
    bool m_open = true;
    HWND m_window = nullptr;
    UINT m_message = 0;
};

// Whether a path names an existing file (not a folder).
bool IsExistingFile(const std::u16string& path);
// A path's full, long form without quotes (GetFullPathNameW, then GetLongPathNameW where the
// file exists); the path as it is where even the first fails.
std::u16string FullPath(const std::u16string& path);
// What tells two namings of one file apart from two files, where the file opens (which sees
// through letter case, short names, relative paths and other links to it): its identity as
// `identity` gives it, else the volume's serial number and the file's 64-bit index, which ReFS
// does not keep unique; where neither is known, its full, long path in upper case.
std::u16string FileKey(const std::u16string& path, FileIdentityLookup identity);
std::u16string FileKey(const std::u16string& path);
