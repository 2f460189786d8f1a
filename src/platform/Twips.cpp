/*
 * Converts between twips and pixels at a given DPI, rounding to whole units: 1440 twips at 96 DPI
 * give 96 pixels.
 */
#include "platform/Twips.h"

#include <cmath>

namespace platform {

double PixelsToTwips(int pixels, double dpi) {
    return std::round(pixels * kTwipsPerInch / dpi);
}

std::optional<int> TwipsToPixels(double twips, double dpi, double largest) {
    const double pixels = std::round(twips * dpi / kTwipsPerInch);
    if (!std::isfinite(pixels) || std::fabs(pixels) > largest) {
        return std::nullopt;
    }
    return static_cast<int>(pixels);
}

}  // namespace platform
