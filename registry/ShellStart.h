// Starting something through the shell, as Explorer would: a program that
// Windows may first ask to elevate, or a page named by its URI. The shell and
// COM libraries are bound on first use, so runs that start nothing this way
// never load them.
#pragma once

namespace shell {

// COM on this thread while it lives, in the single-threaded apartment the
// shell's objects want; `ready` tells whether COM may be used.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    bool mustUninitialize_ = false;
};

// The shell's "open" of a file or a URI, showing no error of its own; true when
// it started something.
bool Open(const char* target);

}  // namespace shell
