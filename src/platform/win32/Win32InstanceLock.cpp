/*
 * Keeps one running copy per note folder. Claim hashes the folder's full, upper-cased path into a
 * name and creates a session-local mutex under it. If it is first, it keeps the mutex and a hidden
 * message-only window of that name; if not, it finds the holder's window and posts a raise request
 * there. The window procedure reaches the lock through the pointer in the window's user data and
 * calls the OnRaiseRequested callback. The destructor clears that pointer first, so a late message
 * finds no lock.
 */
#include "platform/win32/Win32InstanceLock.h"

#include <cstdint>
#include <cwchar>
#include <vector>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

namespace {

constexpr wchar_t kListenerClass[] = L"PapirelInstance";
constexpr UINT kRaiseRequest = WM_APP + 1;

// The first call asks for the size, which counts the closing null, and the second fills the
// buffer. If either call fails, or the size grew between them, the path is kept as given.
std::wstring FullPath(const std::wstring& path) {
    const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return path;
    }
    std::vector<wchar_t> full(needed + 1);
    const DWORD length = ::GetFullPathNameW(path.c_str(), needed + 1, full.data(), nullptr);
    return length == 0 || length > needed ? path : std::wstring(full.data(), length);
}

}  // namespace

std::wstring Win32InstanceLock::NameOf(const Text& folder) {
    std::wstring path = FullPath(Wide(folder));
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) {
        path.pop_back();
    }
    // File names are compared without regard to case on Windows.
    if (!path.empty()) {
        ::CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    }
    // FNV-1a over the UTF-16 units: a mutex name may not hold a backslash.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const wchar_t unit : path) {
        hash = (hash ^ static_cast<std::uint16_t>(unit)) * 0x100000001b3ULL;
    }
    wchar_t digits[17] = {};
    std::swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return std::wstring(L"papirel-") + digits;
}

Win32InstanceLock::~Win32InstanceLock() {
    if (listener_ != nullptr) {
        ::SetWindowLongPtrW(listener_, GWLP_USERDATA, 0);
        ::DestroyWindow(listener_);
    }
    if (mutex_ != nullptr) {
        ::CloseHandle(mutex_);
    }
}

bool Win32InstanceLock::Claim(const Text& folder) {
    const std::wstring name = NameOf(folder);
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
    if (mutex == nullptr) {
        return true;  // nowhere to keep a claim: better two copies than none
    }
    // CreateMutexW hands back the existing mutex and sets ERROR_ALREADY_EXISTS. That handle is
    // closed, so this copy does not keep the other's claim alive.
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        AskHolderToRaise(name);
        return false;
    }
    mutex_ = mutex;
    Listen(name);
    return true;
}

LRESULT CALLBACK Win32InstanceLock::Procedure(HWND handle, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == kRaiseRequest) {
        auto* lock =
            reinterpret_cast<Win32InstanceLock*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
        if (lock != nullptr) {
            lock->raise_();
        }
        return 0;
    }
    return ::DefWindowProcW(handle, message, wParam, lParam);
}

void Win32InstanceLock::Listen(const std::wstring& name) {
    static const ATOM kind = RegisterWindowKind(kListenerClass, &Win32InstanceLock::Procedure);
    listener_ = ::CreateWindowExW(0, MAKEINTATOM(kind), name.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // Without a window the claim still holds; only raise requests from later copies go unanswered.
    if (listener_ != nullptr) {
        ::SetWindowLongPtrW(listener_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

void Win32InstanceLock::AskHolderToRaise(const std::wstring& name) {
    const HWND holder = ::FindWindowExW(HWND_MESSAGE, nullptr, kListenerClass, name.c_str());
    if (holder == nullptr) {
        return;
    }
    // The system lets only the program the user works in take the foreground: it hands its
    // right over to the holder.
    DWORD process = 0;
    ::GetWindowThreadProcessId(holder, &process);
    ::AllowSetForegroundWindow(process);
    ::PostMessageW(holder, kRaiseRequest, 0, 0);
}

}  // namespace platform::win32
