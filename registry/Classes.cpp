#include "registry/Classes.h"

#include "registry/RegistryLayout.h"

namespace classes {

namespace {

std::string UserLayerPath(const char* path) {
    return std::string(layout::kUserClassesPrefix) + path;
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
    const std::string userPath = UserLayerPath(path);
    const reg::Holds user = reg::Compare(HKEY_CURRENT_USER, userPath.c_str(), name, text);
    if (user == reg::Holds::Same) return false;
    if (user == reg::Holds::Nothing && reg::Compare(HKEY_CLASSES_ROOT, path, name, text) == reg::Holds::Same)
        return false;

    const reg::Written machine = reg::WriteText(HKEY_CLASSES_ROOT, path, name, text);
    if (machine != reg::Written::Refused && user == reg::Holds::Nothing) return machine == reg::Written::Yes;
    // Windows itself sends a write through the classes root into the user's key where that
    // key exists, so there this only writes the same again; Wine's does not.
    const bool intoUserLayer =
        reg::WriteText(HKEY_CURRENT_USER, userPath.c_str(), name, text) == reg::Written::Yes;
    return intoUserLayer || machine == reg::Written::Yes;
}

}  // namespace classes
