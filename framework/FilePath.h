// Every question about a Windows file name, in one place: whether a path names a file, its full
// and long form, its short form, the program's own, what tells one file from another however it is
// named, and the folder a program is in.
#pragma once

#include <windows.h>

#include <string>

namespace filepath {

// A Windows call that gives another form of a path, as GetShortPathNameW and GetLongPathNameW do.
using PathCall = unsigned long(__stdcall*)(const wchar_t* path, wchar_t* buffer, unsigned long size);
// The form of `path` that `call` gives: written into a buffer of MAX_PATH characters on the stack
// and copied where it fits there, else asked again with a string of the size the call answered,
// so that no more memory is kept than the path needs. Empty where a call fails or the path grew
// between the two.
std::u16string PathFromCall(PathCall call, const std::u16string& path);

// The short (8.3) form of an existing path, folders and all; empty when the look-up fails.
std::u16string ShortPath(const std::u16string& path);
// The program's own file, as Windows names it; empty when that fails.
std::u16string ModulePath();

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

// Whether an ANSI path names anything, a file or a folder.
bool Exists(const std::string& path);
// The folder that holds a program's file, as a full path; empty when it cannot be formed.
std::string FolderOf(const std::string& program);

}  // namespace filepath
