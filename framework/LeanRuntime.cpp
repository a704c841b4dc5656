// The C++ runtime's throwing helpers and allocation operators for Pelorin.exe alone; the tests
// keep the runtime's own. The program is built without exceptions (CMakeLists.txt), yet the
// standard library's headers still call these helpers where the standard says "throws", and the
// runtime's own helpers throw: they would bring its exception machinery, its unwinder and the
// exception classes with their own string type, more than a third of the program's size. Each one
// here ends the program at once through abort(), as an uncaught exception does. On Windows the C
// runtime's abort() then shows its "Runtime Error!" box (abnormal program termination) for a GUI
// program, the one word the user gets; Wine's shows nothing.
//
// They replace the runtime's definitions, so they must match them: checked against the runtime of
// MinGW-w64 GCC 12.2 (Debian 12's g++-mingw-w64-i686-win32 12.2.0-14+deb12u1+25.2+b1), whose
// functexcept.o defines exactly the helpers below. A runtime that wants that object for anything
// else fails the link with a duplicate definition, which is the wanted loud failure.
#include <cstdlib>
#include <new>

namespace std {
void __throw_bad_exception() {
    std::abort();
}
void __throw_bad_alloc() {
    std::abort();
}
void __throw_bad_array_new_length() {
    std::abort();
}
void __throw_bad_cast() {
    std::abort();
}
void __throw_bad_typeid() {
    std::abort();
}
void __throw_logic_error(const char*) {
    std::abort();
}
void __throw_domain_error(const char*) {
    std::abort();
}
void __throw_invalid_argument(const char*) {
    std::abort();
}
void __throw_length_error(const char*) {
    std::abort();
}
void __throw_out_of_range(const char*) {
    std::abort();
}
void __throw_out_of_range_fmt(const char*, ...) {
    std::abort();
}
void __throw_runtime_error(const char*) {
    std::abort();
}
void __throw_range_error(const char*) {
    std::abort();
}
void __throw_overflow_error(const char*) {
    std::abort();
}
void __throw_underflow_error(const char*) {
    std::abort();
}
}  // namespace std

// The runtime's operator new throws std::bad_alloc when memory runs out; this one ends the
// program there. Zero bytes still get a block of their own, as the standard asks.
void* operator new(std::size_t size) {
    if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    std::abort();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

// The runtime's default handler for an uncaught exception would print the exception's demangled
// type name first, which links the whole demangler; should anything of the runtime still reach
// it, ending at once does the same for a GUI program.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
}  // namespace __gnu_cxx
