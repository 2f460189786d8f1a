/*
 * Lenient reading and writing of numbers. LeadingNumber collects the longest leading number,
 * dropping blanks anywhere in it, and converts it without the locale. RoundTo16Bits and HalveWhole
 * round halves to even before they narrow the value, and GeneralNumber writes the shortest text
 * that to_chars gives.
 */
#include "helpers/NumberRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace helpers {

namespace {

bool IsIgnoredBlank(char16_t c) {
    // Blanks are skipped even inside the number: "1 2.5" reads as 12.5.
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The characters that make up the leading number, blanks dropped, ready for strtod.
std::string LeadingNumberCharacters(platform::TextView text) {
    std::string number;
    bool seenDigit = false;
    bool seenPoint = false;
    bool inExponent = false;
    bool exponentDigits = false;
    std::size_t beforeExponent = 0;
    for (char16_t c : text) {
        if (IsIgnoredBlank(c)) {
            continue;
        }
        const bool atStart = number.empty();
        // A sign is taken only at the very start or just after the exponent mark; a sign anywhere
        // else ends the number.
        const bool afterExponentMark = inExponent && (number.back() == 'E');
        if ((c == u'+' || c == u'-') && (atStart || afterExponentMark)) {
            number.push_back(static_cast<char>(c));
        } else if (IsDigit(c)) {
            number.push_back(static_cast<char>(c));
            (inExponent ? exponentDigits : seenDigit) = true;
        } else if (c == u'.' && !seenPoint && !inExponent) {
            number.push_back('.');
            seenPoint = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !inExponent) {
            beforeExponent = number.size();
            number.push_back('E');
            inExponent = true;
        } else {
            break;
        }
    }
    // A mark without exponent digits is dropped along with its sign: "12e" and "3E+" read as 12
    // and 3.
    if (inExponent && !exponentDigits) {
        number.resize(beforeExponent);
    }
    // Without a mantissa digit nothing is read, so "-.", "+" and "e5" all give 0.
    return seenDigit ? number : std::string();
}

}  // namespace

double LeadingNumber(platform::TextView text) {
    std::string number = LeadingNumberCharacters(text);
    if (number.empty()) {
        return 0;
    }
    // from_chars ignores the locale (the toolkit switches the C locale to the user's) and takes
    // no leading "+".
    const std::size_t skip = number.front() == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] =
        std::from_chars(number.data() + skip, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = number.front() == '-';
        // Without "E-" the result was too large and becomes an infinity of the same sign, so
        // "1E999" gives infinity; otherwise it was too small, and "-1E-999" gives 0.
        const bool hugeExponent = number.find("E-") == std::string::npos;
        if (hugeExponent) {
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        }
        return 0;
    }
    return value;
}

std::optional<std::int16_t> RoundTo16Bits(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // 2.5 rounds to 2 and 3.5 to 4.
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    // -32768.4 rounds to -32768 and is kept, while 32767.5 rounds to 32768 and gives nothing, as
    // does an infinity or NaN.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t HalveWhole(double value) {
    const double rounded = std::nearbyint(value);
    const double limited =
        std::clamp(rounded, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    // Integer division cuts toward zero: 7 gives 3, -7 gives -3, and 5.5 rounds to 6, which gives
    // 3.
    return static_cast<std::int32_t>(limited) / 2;
}

platform::Text GeneralNumber(double value) {
    if (value == 0) {
        // -0 compares equal to 0, so it is written "0" too.
        return u"0";  // no "-0"
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? platform::Ascii(std::string_view(buffer, end)) : u"0";
}

}  // namespace helpers
