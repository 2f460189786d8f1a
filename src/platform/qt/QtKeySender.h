#pragma once

#include <QString>
#include <Qt>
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

// Reads keystrokes written the classic way: "^", "+" and "%" hold Ctrl, Shift and Alt for the
// next key; "{DEL}" (or DELETE, BS, BACKSPACE, ENTER, TAB, ESC, HOME, END, LEFT, RIGHT, UP,
// DOWN) names a key; any other character is its own key. A letter names its key whatever its
// case, so "^X" is Ctrl+X. Nothing for a text with an unknown name or an unfinished one.
std::optional<std::vector<KeyStroke>> ParseKeys(TextView keys);

// Posts each key's press and release to the widget that has the focus now, so that they are
// handled after the current event returns.
class QtKeySender : public KeySender {
public:
    void Send(const Text& keys) override;
};

}  // namespace platform::qt
