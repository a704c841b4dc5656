// The files of one start, and of the install dialog it shows: those its own command
// line names, then those that later starts hand over while it still takes them. Each
// file is held once, however a start names it.
#pragma once

#include "framework/AnsiText.h"
#include "framework/CommandTail.h"
#include "framework/FilePath.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// One file of a start.
struct SelectedFile {
    // What the install library gets: ANSI bytes that name the file (cmdtail::AnsiPath).
    std::string libraryPath;
    // The file's full path, without quotes, in its long form where it exists: what the dialog shows.
    std::u16string fullPath;
    // The same for every naming of the file (filepath::FileKey).
    std::u16string key;
};

class FileSelection {
public:
    // `toAnsi` and `shortPath` are how a path becomes the ANSI bytes the library takes.
    // `identity` is how a file is told from another (filepath::FileKey).
    explicit FileSelection(cmdtail::AnsiConverter toAnsi = ansitext::ToAnsi,
                           cmdtail::ShortPathLookup shortPath = filepath::ShortPath,
                           filepath::FileIdentityLookup identity = filepath::SystemFileIdentity);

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
    filepath::FileIdentityLookup m_identity;
    std::vector<SelectedFile> m_files;
    bool m_open = true;
    HWND m_window = nullptr;
    UINT m_message = 0;
};
