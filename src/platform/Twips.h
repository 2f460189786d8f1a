#pragma once

#include <optional>

// The old program measured its windows in twips, 1440 to the inch, whatever the screen; each
// toolkit places them in pixels.
namespace platform {

inline constexpr double kTwipsPerInch = 1440;

// Pixels to whole twips (exact at the usual resolutions: 15 twips a pixel at 96 DPI).
double PixelsToTwips(int pixels, double dpi);

// Twips to the nearest pixel; nothing for a value that is not a number or lies beyond
// `largest` pixels either way, the most the toolkit takes.
std::optional<int> TwipsToPixels(double twips, double dpi, double largest);

}  // namespace platform
