#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/InstanceLock.h"

namespace platform::win32 {

// The claim is a named mutex of the user's session, named after the note folder: the system
// removes it when the last handle closes, so a killed copy never blocks. The holder keeps a
// hidden message window of the same name, to which a later start posts its request for the
// window, letting the holder come to the front.
class Win32InstanceLock : public InstanceLock {
public:
    Win32InstanceLock() = default;
    ~Win32InstanceLock() override;
    Win32InstanceLock(const Win32InstanceLock&) = delete;
    Win32InstanceLock& operator=(const Win32InstanceLock&) = delete;

    bool Claim(const Text& folder) override;
    void OnRaiseRequested(std::function<void()> raise) override { raise_ = std::move(raise); }

    // The claim's name for a folder: the same folder written in another case or through
    // "." and ".." gives the same name.
    static std::wstring NameOf(const Text& folder);

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    void Listen(const std::wstring& name);
    static void AskHolderToRaise(const std::wstring& name);

    HANDLE mutex_ = nullptr;
    HWND listener_ = nullptr;
    std::function<void()> raise_ = [] {};
};

}  // namespace platform::win32
