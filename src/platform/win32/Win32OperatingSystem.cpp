#include "platform/win32/Win32OperatingSystem.h"

#include <windows.h>
// After windows.h, which these headers build on.
#include <commctrl.h>
#include <shellapi.h>
// The shell's header names its wide call after the program's own service.
#undef ShellExecute

#include <cstdint>

#include "platform/Window.h"
#include "platform/win32/NativeWindow.h"
#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

using RtlGetVersionCall = LONG(WINAPI*)(PRTL_OSVERSIONINFOW);

// Fills in the version ntdll reports, which no compatibility setting bends.
bool RealVersion(RTL_OSVERSIONINFOW& version) {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    const auto call = ntdll ? reinterpret_cast<RtlGetVersionCall>(
                                  reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))
                            : nullptr;
    version.dwOSVersionInfoSize = sizeof version;
    return call != nullptr && call(&version) == 0;
}

}  // namespace

void Win32OperatingSystem::InitCommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);
}

std::uint32_t Win32OperatingSystem::GetVersion() {
    RTL_OSVERSIONINFOW version{};
    if (!RealVersion(version)) {
        const DWORD packed = ::GetVersion();
        return packed & 0xFFFF;
    }
    return (version.dwMajorVersion & 0xFF) | (version.dwMinorVersion & 0xFF) << 8;
}

int Win32OperatingSystem::ShellExecute(Window& owner, const Text& operation, const Text& file,
                                       int showMode) {
    const auto* native = dynamic_cast<const NativeWindow*>(&owner);
    const std::wstring verb = Wide(operation);
    const std::wstring target = Wide(file);
    const HINSTANCE result =
        ::ShellExecuteW(native ? native->Handle() : nullptr, verb.empty() ? nullptr : verb.c_str(),
                        target.c_str(), nullptr, nullptr, showMode);
    // The result is a number dressed as a handle, for older programs' sake.
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

Date Win32OperatingSystem::Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return Date{now.wDay, now.wMonth, now.wYear};
}

DateTime Win32OperatingSystem::LocalTime() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return DateTime{Date{now.wDay, now.wMonth, now.wYear}, now.wHour, now.wMinute, now.wSecond};
}

Text Win32OperatingSystem::DateSeparator() {
    wchar_t separator[16] = {};
    const int length =
        ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDATE, separator, std::size(separator));
    // The count includes the closing null; a locale without a separator gets the usual one.
    return length > 1 ? FromWide(std::wstring_view(separator, length - 1)) : Text(u"/");
}

Text Win32OperatingSystem::UpperCase(Text text) {
    std::wstring upper = Wide(text);
    ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    return FromWide(upper);
}

Text Win32OperatingSystem::LowerCase(const Text& text) {
    std::wstring lower = Wide(text);
    ::CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return FromWide(lower);
}

}  // namespace platform::win32
