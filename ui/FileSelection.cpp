#include "ui/FileSelection.h"

#include <algorithm>

bool FileSelection::Add(const std::string& path) {
    if (!m_open) return false;
    const auto sameIgnoringCase = [&path](const std::string& file) {
        return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, file.c_str(), -1, path.c_str(), -1) ==
               CSTR_EQUAL;
    };
    if (std::none_of(m_files.begin(), m_files.end(), sameIgnoringCase)) m_files.push_back(path);
    if (m_window != nullptr) PostMessageA(m_window, m_message, 0, 0);
    return true;
}

void FileSelection::NotifyOnAdd(HWND window, UINT message) {
    m_window = window;
    m_message = message;
}
