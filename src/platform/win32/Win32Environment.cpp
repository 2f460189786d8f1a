#include "platform/win32/Win32Environment.h"

#include <windows.h>
// After windows.h, which these headers build on.
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/WideText.h"

namespace platform::win32 {

std::optional<Text> Win32Environment::Variable(const Text& name) const {
    if (name.empty() || name.find_first_of(u"=") != Text::npos || name.find(u'\0') != Text::npos) {
        return std::nullopt;
    }
    const std::wstring wideName = Wide(name);
    std::wstring value(1, L'\0');
    for (;;) {
        // A variable set to the empty text and one not set both give 0; only the error tells.
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(),
                                                       static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return Text();
        }
        if (length < value.size()) {
            value.resize(length);
            return FromWide(value);
        }
        value.resize(length);  // the size asked for includes the closing null
    }
}

namespace {

Text KnownFolder(REFKNOWNFOLDERID which) {
    PWSTR folder = nullptr;
    Text path;
    if (SUCCEEDED(::SHGetKnownFolderPath(which, KF_FLAG_DONT_VERIFY, nullptr, &folder))) {
        path = FromWide(folder);
    }
    ::CoTaskMemFree(folder);
    return path;
}

}  // namespace

Text Win32Environment::AccountHomeFolder() const {
    return KnownFolder(FOLDERID_Profile);
}

std::optional<Text> Win32Environment::ApplicationDataFolder() const {
    Text folder = KnownFolder(FOLDERID_RoamingAppData);
    if (folder.empty()) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace platform::win32
