// A second thread for tests that act on this thread's dialogs from outside.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <process.h>

#include <cerrno>
#include <functional>
#include <utility>

// A thread that runs `body` and is waited for when it goes out of scope. The
// win32-threads runtime we build with has no std::thread.
class JoinedThread {
public:
    explicit JoinedThread(std::function<void()> body) : body_(std::move(body)) {
        handle_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &JoinedThread::Run, this, 0, nullptr));
        if (handle_ == nullptr) ADD_FAILURE() << "cannot start a thread (errno " << errno << ")";
    }
    ~JoinedThread() {
        if (handle_ == nullptr) return;
        WaitForSingleObject(handle_, INFINITE);
        CloseHandle(handle_);
    }
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;

private:
    static unsigned __stdcall Run(void* self) {
        static_cast<JoinedThread*>(self)->body_();
        return 0;
    }

    std::function<void()> body_;
    HANDLE handle_ = nullptr;
};
