// Helpers of the file association manager (the operations themselves are
// members of CPelorinApp).
#pragma once

// Tells the shell that file associations changed, so Explorer shows the new
// icons and openers without waiting for a restart.
void NotifyShellOfAssociationChange();
