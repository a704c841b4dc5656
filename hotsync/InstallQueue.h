// Queueing files for one user's next HotSync.
#pragma once

#include <vector>

// Queues each of `filePaths` for the user at `userIndex` through the install
// library, unless the library gives no name for that index, and then readies
// that user's next HotSync once either way. Leaves the user's name in g_userName.
void QueueFilesForUser(int userIndex, const std::vector<const char*>& filePaths);
