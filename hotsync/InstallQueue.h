// Queueing a file for one user's next HotSync.
#pragma once

// Queues `filePath` for the user at `userIndex` through the install library,
// unless the library gives no name for that index, and then readies that
// user's next HotSync either way. Leaves the user's name in g_userName.
void QueueFileForUser(int userIndex, const char* filePath);
