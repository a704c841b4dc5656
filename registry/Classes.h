// The file classes the way Windows merges them: the user's own layer,
// HKEY_CURRENT_USER\Software\Classes, shown over the machine's. A key new to
// both that is written through HKEY_CLASSES_ROOT lands in the machine's, which
// a standard user, and an administrator under UAC's filtered token, may not
// write (Vista and later; XP lets an administrator). Wine's classes root is the
// machine's layer alone, and its shell reads only that.
#pragma once

#include "registry/RegistryValue.h"

#include <string>
#include <string_view>

namespace classes {

// A class value as the merged view shows it: the user's layer when it holds a
// value of that name, otherwise the classes root.
reg::StoredText Read(const char* path, const char* name);
std::string ReadText(const char* path, const char* name);

// Writes a REG_SZ class value unless the merged view shows exactly that already:
// through the classes root first, which is all Wine's shell reads, and into the
// user's layer where the classes root refuses it or where the user's layer holds
// another value that would hide it. True when it wrote the value anywhere.
bool UpdateText(const char* path, const char* name, const std::string& text);

// The class key last found missing from the user's layer in one run of updates, which writes the
// keys of a branch from its first down: a key missing there has no subkeys there either, so none of
// theirs is looked for. A write forgets it where the write may have made it. It keeps a view of the
// path it was given, which outlives the run.
class UserLayerGaps {
public:
    bool Lacks(std::string_view path) const;
    void NoteMissing(std::string_view path) { m_missing = path; }
    void NoteWritten(std::string_view path);

private:
    std::string_view m_missing;
};

// One class key whose values are updated as UpdateText does, each layer's key opened once for all
// of them: the user's layer, unless `gaps` knows it missing, and the classes root once a value is
// not in the user's layer.
class Key {
public:
    Key(const char* path, UserLayerGaps& gaps);
    bool UpdateText(const char* name, const std::string& text);

private:
    HKEY Machine();

    const char* m_path;
    std::string m_userPath;
    UserLayerGaps& m_gaps;
    reg::UniqueKey m_user;
    reg::UniqueKey m_machine;
    bool m_machineOpened = false;
};

}  // namespace classes
