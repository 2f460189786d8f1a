#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts are wide-character strings in memory, as the toolkit's text controls hold them.
using Text = std::u16string;
using TextView = std::u16string_view;

// Widens plain ASCII (key names, numbers) without a codec.
inline Text Ascii(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

// Narrows a text known to hold only ASCII (numbers, key names) for parsing or logging.
inline std::string ToAscii(TextView text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

// The two halves of a character beyond the basic plane, which no cut may separate.
constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace platform
