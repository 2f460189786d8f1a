#pragma once

#include <optional>

#include "platform/Keystrokes.h"

class QKeyEvent;

namespace platform::qt {

// Enter (of either kind, keypad included) or Esc pressed without a modifier: the two keys a
// dialog answers as a whole. Any other key press gives nothing.
std::optional<NamedKey> DialogKeyOf(const QKeyEvent& key);

}  // namespace platform::qt
