# The warnings our own code builds with, as errors: one list for the Windows build and the native
# one. Third-party sources (GoogleTest) keep their own flags.
set(PELORIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
