// A kernel object's handle (a file, a process, its token, a mutex), owned: closed
// once, when its owner goes. Move-only, so no copy can close it a second time.
#pragma once

#include <windows.h>

class KernelHandle {
public:
    KernelHandle() = default;
    // Either failure value of the calls that make handles (null, or INVALID_HANDLE_VALUE from
    // CreateFile) is held as no handle at all.
    explicit KernelHandle(HANDLE handle) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~KernelHandle() { Close(); }
    KernelHandle(KernelHandle&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    KernelHandle& operator=(KernelHandle&& other) noexcept {
        if (this != &other) {
            Close();
            m_handle = other.m_handle;
            other.m_handle = nullptr;
        }
        return *this;
    }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;

    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void Close() {
        if (m_handle != nullptr) CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    HANDLE m_handle = nullptr;
};
