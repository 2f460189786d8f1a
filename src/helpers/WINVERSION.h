#pragma once

#include <cstdint>

#include "platform/OperatingSystem.h"

// The system-version probe. Named so as not to clash with the WINVER macro of Windows headers.
struct WINVERSION {
    // -1 when the system is older than version 3.5, else 0.
    std::int16_t OldWindows = 0;

    static std::uint32_t LoWord(std::uint32_t value);
    static std::uint32_t LoByte(std::uint32_t value);
    static std::uint32_t HiByte(std::uint32_t value);
    static std::int16_t IsOldWindows(platform::OperatingSystem& os);
};
