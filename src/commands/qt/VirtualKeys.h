#pragma once

#include <QKeyEvent>
#include <cstdint>

#include "platform/qt/QtKeySender.h"

namespace commands::qt {

// The system's virtual-key number of a Qt key: letters and digits keep their character
// codes, F1 to F24 are 112 to 135, and the usual editing and navigation keys have their own
// numbers. A key without such a number gives 0, which no command answers.
std::int16_t VirtualKeyCode(int qtKey);

// The modifier bits of the key-down event.
using platform::qt::ModifierBits;

}  // namespace commands::qt
