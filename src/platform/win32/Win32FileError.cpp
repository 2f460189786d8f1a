/*
 * Turns a Windows error code into the program's FileError: FaultOfError sorts the code into a
 * FileFault kind, and SystemError passes that kind, the raw code and the system's message text to
 * the attempt's Failed. The message is looked up in US English first, then in the system's default
 * language, and otherwise becomes a fixed text with the number.
 */
#include "platform/win32/Win32FileError.h"

#include <string>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// The user's disk quota is used up; older headers of the cross-compiler lack its name.
constexpr DWORD kDiskQuotaExceeded = 1295;

// The system's message for `code` in `language`, without its closing line break; empty when
// the system has none in that language.
std::wstring MessageOf(DWORD code, DWORD language) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // FormatMessageW returns 0 and leaves buffer null on failure, so the message starts empty; the
    // length excludes the closing null.
    std::wstring message(buffer != nullptr ? buffer : L"", length);
    ::LocalFree(buffer);
    // Only trailing line breaks and spaces are stripped, so a closing full stop stays.
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.pop_back();
    }
    return message;
}

}  // namespace

FileFault FaultOfError(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return FileFault::NotFound;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_PRIVILEGE_NOT_HELD:
            return FileFault::Denied;
        case ERROR_WRITE_PROTECT:
            return FileFault::ReadOnlyFileSystem;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case kDiskQuotaExceeded:
            return FileFault::NoSpace;
        case ERROR_FILE_TOO_LARGE:
            return FileFault::TooLarge;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_FILENAME_EXCED_RANGE:
            return FileFault::BadName;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return FileFault::AlreadyExists;
        // Any code not listed, success included, becomes Other.
        default:
            return FileFault::Other;
    }
}

FileError SystemError(const FileAttempt& attempt, DWORD code) {
    std::wstring message = MessageOf(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (message.empty()) {
        message = MessageOf(code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT));
    }
    if (message.empty()) {
        // Example: code 12345 with no system message in either language gives "Unknown error
        // 12345".
        message = L"Unknown error " + std::to_wstring(code);
    }
    return attempt.Failed(FaultOfError(code), static_cast<long>(code), FromWide(message));
}

}  // namespace platform::win32
