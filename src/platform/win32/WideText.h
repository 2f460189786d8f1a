#pragma once

#include <string>

#include "platform/Text.h"

namespace platform::win32 {

// The Win32 wide-character calls take UTF-16 as the program holds it: only the type differs.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(TextView text) {
    return std::wstring(text.begin(), text.end());
}

inline Text FromWide(std::wstring_view wide) {
    return Text(wide.begin(), wide.end());
}

}  // namespace platform::win32
