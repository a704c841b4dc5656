#include "registry/Classes.h"

#include "registry/RegistryLayout.h"

namespace classes {

namespace {

std::string UserLayerPath(const char* path) {
    return std::string(layout::kUserClassesPrefix) + path;
}

// Whether `path` is the key `key` or one below it.
bool Encloses(std::string_view key, std::string_view path) {
    return !key.empty() && path.substr(0, key.size()) == key &&
           (path.size() == key.size() || path[key.size()] == '\\');
}

}  // namespace

reg::StoredText Read(const char* path, const char* name) {
    reg::StoredText user = reg::ReadStoredText(HKEY_CURRENT_USER, UserLayerPath(path).c_str(), name);
    if (user.found) return user;
    return reg::ReadStoredText(HKEY_CLASSES_ROOT, path, name);
}

std::string ReadText(const char* path, const char* name) {
    return Read(path, name).text;
}

bool UpdateText(const char* path, const char* name, const std::string& text) {
    UserLayerGaps gaps;
    return Key(path, gaps).UpdateText(name, text);
}

bool UserLayerGaps::Lacks(std::string_view path) const {
    return Encloses(m_missing, path);
}

void UserLayerGaps::NoteWritten(std::string_view path) {
    // The key written and every key above it may exist now.
    if (Encloses(m_missing, path)) m_missing = {};
}

Key::Key(const char* path, UserLayerGaps& gaps)
    : m_path(path), m_userPath(UserLayerPath(path)), m_gaps(gaps) {
    if (gaps.Lacks(path)) return;
    LONG error = ERROR_SUCCESS;
    m_user = reg::OpenKey(HKEY_CURRENT_USER, m_userPath.c_str(), &error);
    if (error == ERROR_FILE_NOT_FOUND) gaps.NoteMissing(path);
}

HKEY Key::Machine() {
    if (!m_machineOpened) m_machine = reg::OpenKey(HKEY_CLASSES_ROOT, m_path);
    m_machineOpened = true;
    return m_machine.get();
}

bool Key::UpdateText(const char* name, const std::string& text) {
    const reg::Holds user = reg::Compare(m_user.get(), name, text);
    if (user == reg::Holds::Same) return false;
    if (user == reg::Holds::Nothing && reg::Compare(Machine(), name, text) == reg::Holds::Same) return false;

    m_gaps.NoteWritten(m_path);
    const reg::Written machine = reg::WriteText(HKEY_CLASSES_ROOT, m_path, name, text);
    if (machine != reg::Written::Refused && user == reg::Holds::Nothing) return machine == reg::Written::Yes;
    // Windows itself sends a write through the classes root into the user's key where that
    // key exists, so there this only writes the same again; Wine's does not.
    const bool intoUserLayer =
        reg::WriteText(HKEY_CURRENT_USER, m_userPath.c_str(), name, text) == reg::Written::Yes;
    return intoUserLayer || machine == reg::Written::Yes;
}

}  // namespace classes
