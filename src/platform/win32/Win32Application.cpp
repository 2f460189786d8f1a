#include "platform/win32/Win32Application.h"

#include <windows.h>

#include <string>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// The folder part ends at the last separator; the name part runs from there.
std::size_t NameStart(const Text& path) {
    const auto separator = path.find_last_of(u"\\/");
    return separator == Text::npos ? 0 : separator + 1;
}

}  // namespace

Text ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return Text();
        }
        // A path that fills the buffer may have been cut.
        if (length < path.size()) {
            path.resize(length);
            return FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

Text Win32Application::Path() const {
    const Text path = ModulePath();
    const std::size_t nameStart = NameStart(path);
    if (nameStart == 0) {
        return Text();
    }
    // "C:\papirel.exe" lies in "C:\", which the separator makes a root.
    const bool inRoot = nameStart >= 2 && path[nameStart - 2] == u':';
    return path.substr(0, inRoot ? nameStart : nameStart - 1);
}

Text Win32Application::ExeName() const {
    const Text path = ModulePath();
    const Text name = path.substr(NameStart(path));
    const auto dot = name.rfind(u'.');
    return dot == Text::npos || dot == 0 ? name : name.substr(0, dot);
}

Text Win32Application::Title() const {
    return title_ ? *title_ : ExeName();
}

void Win32Application::End() {
    ::PostQuitMessage(0);
}

}  // namespace platform::win32
