// Readying a user's next HotSync.
#pragma once

// Sets action code 3 on every conduit of the user at `userIndex` and raises
// the backup program's flag to skip its next HotSync. Fetches the user's name
// into g_userName on the way.
void PrepareNextSync(int userIndex);
