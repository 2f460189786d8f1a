/*
 * Gives each of the sixteen palette indices its red, green and blue bytes, and looks an index up
 * with a range check so that any int may be passed in.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The toolkit's sixteen-colour palette, in index order.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// The palette refuses indices outside 0 to 15.
inline std::optional<Rgb> PaletteColor(int index) {
    // The size is cast to int so the test stays signed: index -1 is refused here instead of
    // becoming a huge unsigned index.
    if (index < 0 || index >= static_cast<int>(kPalette.size())) {
        return std::nullopt;
    }
    return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace platform
