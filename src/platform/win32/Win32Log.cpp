/*
 * Writes log lines to standard error when there is one, or to the debugger's output when there is
 * none. A console gets the text as UTF-16, and a file or pipe gets it as UTF-8 bytes. FileFailure
 * formats a file error into one such line.
 */
#include "platform/win32/Win32Log.h"

#include <windows.h>

#include <string>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// UTF-8, as files and pipes hold text today; a lone surrogate becomes U+FFFD.
std::string Utf8(const std::wstring& line) {
    // The first call only measures the bytes and the second fills them; a failed measure leaves
    // the string empty.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

void WriteLine(const std::wstring& line) {
    const HANDLE output = ::GetStdHandle(STD_ERROR_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        ::OutputDebugStringW(line.c_str());
        return;
    }
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode fails for a file or a pipe, which take the UTF-8 bytes instead.
    if (::GetConsoleMode(output, &mode)) {
        ::WriteConsoleW(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    const std::string bytes = Utf8(line);
    ::WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void Win32Log::FileFailure(const FileError& error) {
    WriteLine(L"papirel.files: " + Wide(Describe(error)) + L"\n");
}

}  // namespace platform::win32
