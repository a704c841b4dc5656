// The standard installer: found through the registry, and started in place of
// this process.
#pragma once

#include <windows.h>

#include <string>

namespace installer {

// The installer's path from the first of its three sources that gives a text;
// empty when none does. A command stored as REG_EXPAND_SZ is expanded first.
std::string FindStandardInstaller();

// The two ways a program is started. `create` is CreateProcessA of that file
// with that command line, giving ERROR_SUCCESS or the error; `open` is the
// shell's start of a file, through which Windows may ask to elevate it.
struct Starters {
    DWORD (*create)(const std::string& file, const std::string& commandLine);
    bool (*open)(const std::string& file);
};
extern const Starters kSystemStarters;

// Starts the installer found, by `starters`; true when it started. A start
// refused for want of elevation is made again through the shell.
bool StartStandardInstaller(const Starters& starters);
// Starts the installer in place of this process, which then ends with status
// 0; returns only when nothing was started.
void LaunchStandardInstaller();

}  // namespace installer
