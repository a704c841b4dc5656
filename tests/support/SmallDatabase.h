// A small, valid handheld record database for tests that queue files: the install dialog
// queues only files that pass its check (hotsync/HandheldFile.h), so a file a test means
// to install must be one.
#pragma once

#include <string>

namespace testdb {

// Writes a record database named `name` (bytes of code page 1252, at most 31) holding one
// record, kSize bytes in all, at `path`, replacing any file there. False when it cannot.
bool Write(const std::wstring& path, const std::string& name);
bool Write(const std::string& path, const std::string& name);

// The file's size, as the dialog words it.
inline constexpr unsigned kSize = 101;
// The install dialog's row for such a database named `name` in the file `fileName`, as the list
// holds it.
std::wstring Row(const std::wstring& name, const std::wstring& fileName);

}  // namespace testdb
