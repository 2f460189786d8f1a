#pragma once

#include <cstdint>

#include "commands/KeyCodes.h"
#include "support/MainWindowFixture.h"

namespace testsupport {

// The main window after a first start (defaults: topmost, yellow background, Arial 11),
// ready for key presses. `Load` starts it over a note file instead.
struct KeyboardFixture : MainWindowFixture {
    void Press(std::int16_t keyCode, std::int16_t shift = commands::kNoModifier) {
        feuille1.Form_KeyDown(keyCode, shift);
    }

    void Load(const std::string& noteBytes) {
        platform.files.files[kNotePath] = noteBytes;
        Start();
    }

    static constexpr std::int16_t kShift = commands::kShiftBit;
    static constexpr std::int16_t kCtrl = commands::kCtrlBit;
};

}  // namespace testsupport
