#pragma once

#include <cstdint>
#include <optional>

#include "platform/Text.h"

namespace helpers {

// Reads the number a text starts with. Blanks, tabs and line feeds are ignored wherever they
// stand; then an optional sign, digits with at most one "." as the decimal point whatever
// the locale, and an optional exponent are read up to the first character that does not fit.
// A text that starts with no number gives 0.
double LeadingNumber(platform::TextView text);

// Rounds to the nearest integer, halves to the even neighbour. A result outside the 16-bit
// signed range (or a value that is not a number) is a failure.
std::optional<std::int16_t> RoundTo16Bits(double value);

// Whole-number halving: the value is rounded as above (to 32 bits), then divided by 2 with
// the quotient cut toward zero. 585 gives 292, -7 gives -3.
std::int32_t HalveWhole(double value);

// The general number format of the settings file: the decimal digits of a whole number with a
// leading "-" when negative; a fraction, should one occur, follows a ".".
platform::Text GeneralNumber(double value);

}  // namespace helpers
