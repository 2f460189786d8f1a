/*
 * Classifies a key event as Enter, Escape or neither.
 */
#include "platform/qt/DialogKeys.h"

#include <QKeyEvent>

namespace platform::qt {

std::optional<NamedKey> DialogKeyOf(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // The keypad flag is masked out so that keypad Enter counts as unmodified; any other modifier
    // still rejects it.
    if (enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        return NamedKey::Enter;
    }
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        return NamedKey::Escape;
    }
    return std::nullopt;
}

}  // namespace platform::qt
