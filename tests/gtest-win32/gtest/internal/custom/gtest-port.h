// GoogleTest's customization point for its platform layer, found ahead of its own
// empty one. The win32-threads runtime we build with has no std::mutex or
// std::condition_variable, which GoogleTest's own start signal for new threads
// is made of; this one is a Win32 event, and XP has it.
#pragma once

#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

// Lets the thread that made it hold back other threads until it says go.
class Notification {
public:
    Notification() : event_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() {
        if (event_ != nullptr) ::CloseHandle(event_);
    }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { ::SetEvent(event_); }
    void WaitForNotification() { ::WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};

}  // namespace internal
}  // namespace testing
