// The standard installer: found through the registry, and started in place of
// this process.
#pragma once

#include <string>

namespace installer {

// The installer's path from the first of its three sources that gives a text;
// empty when none does.
std::string FindStandardInstaller();
// Starts the installer in place of this process, which then ends with status
// 0; returns only when nothing was started.
void LaunchStandardInstaller();

}  // namespace installer
