#pragma once

#include <cstdint>

#include "platform/Text.h"

// The search state, filled by the find dialog and read by the search step. It lives for the
// run of the program and is never saved.
struct Module1 {
    // The values of FindDirection.
    static constexpr std::int16_t kUp = 0;
    static constexpr std::int16_t kDown = 1;

    std::int16_t FindPlaced = 0;
    std::int16_t FindLeft = 0;
    std::int16_t FindTop = 0;
    platform::Text FindText;
    std::int16_t FindMatchCase = 0;
    std::int16_t FindDirection = 0;
    std::int32_t FindLastStart = 0;
    std::int16_t FindNewSearch = 0;
};
