#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/KeySender.h"

namespace platform::qt {

// One key to press and release.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The Qt keys of a keystroke text as ReadKeystrokes reads it. A letter names its key whatever
// its case, so "^X" is Ctrl+X. Nothing for a text that cannot be read.
std::optional<std::vector<KeyStroke>> ParseKeys(TextView keys);

// The modifier bits (kShiftBit, kCtrlBit, kAltBit) of the modifiers Qt reports with a key or a
// mouse button; the others, such as the keypad's, count for nothing.
std::int16_t ModifierBits(Qt::KeyboardModifiers modifiers);

// Posts each key's press and release to the widget that has the focus now, so that they are
// handled after the current event returns.
class QtKeySender : public KeySender {
public:
    void Send(const Text& keys) override;
};

}  // namespace platform::qt
