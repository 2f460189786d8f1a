#pragma once

#include <cstdint>

#include "platform/Text.h"

// The program-wide variables of the general module. Flags are 16-bit: -1 true, 0 false, and
// any non-zero value counts as true.
struct GLOBAL {
    platform::Text CrLf;
    platform::Text IniPath;
    platform::Text UndoText;
    platform::Text NotePath;
    std::int16_t AlwaysOnTop = 0;
    std::int16_t BackColorIndex = 0;
    std::int16_t TextColorIndex = 0;
    std::int16_t BoldFlag = 0;
    std::int16_t ItalicFlag = 0;
    std::int16_t FontSizePt = 0;
};
