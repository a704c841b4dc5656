// The files one install dialog installs: those of its own start, then those that
// later starts hand over while it still takes them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class FileSelection {
public:
    // Adds a file the list does not hold yet (paths compared without regard to
    // letter case) and tells the window set by NotifyOnAdd. False once closed.
    bool Add(const std::string& path);
    const std::vector<std::string>& Files() const { return m_files; }
    // Install, Show List or Cancel was pressed: what arrives later belongs to a new dialog.
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    // `message` is posted to `window` after each addition.
    void NotifyOnAdd(HWND window, UINT message);

private:
    std::vector<std::string> m_files;
    bool m_open = true;
    HWND m_window = nullptr;
    UINT m_message = 0;
};
