// The check of one file before it is queued: its start read from the disk and
// judged by handheld::Check.
#pragma once

#include "hotsync/HandheldFile.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace handheld {

// Opens the file at `path` (sharing it with every other reader and writer), takes its size and
// reads only what Check asks for: the header, then the record list. Never NeedsBytes; where the
// file cannot be opened, sized or read, InUse where another program keeps others from reading
// it, else CannotBeRead with the system's message for the error.
Verdict CheckFile(const std::u16string& path);

// The same for a file already open for reading at its start, of `size` bytes: reads only what
// Check asks for, in order; CannotBeRead when a read fails.
Verdict CheckOpenFile(HANDLE file, std::uint64_t size);

}  // namespace handheld
