// Prints the standard installer's path as Pelorin finds it, for the package
// test that holds the setup's own locator to the same table of registry cases.
#include "registry/StandardInstaller.h"

#include <cstdio>

int main() {
    std::printf("%s\n", installer::FindStandardInstaller().c_str());
    return 0;
}
