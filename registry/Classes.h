// The file classes the way Windows merges them: the user's own layer,
// HKEY_CURRENT_USER\Software\Classes, shown over the machine's. A key new to
// both that is written through HKEY_CLASSES_ROOT lands in the machine's, which
// a standard user, and an administrator under UAC's filtered token, may not
// write (Vista and later; XP lets an administrator). Wine's classes root is the
// machine's layer alone, and its shell reads only that.
#pragma once

#include "registry/RegistryValue.h"

#include <string>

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

}  // namespace classes
