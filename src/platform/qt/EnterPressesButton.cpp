/*
 * Installs itself as an event filter on each watched button and turns a key press that DialogKeyOf
 * reads as Enter into a click, but only on an enabled button.
 */
#include "platform/qt/EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "platform/qt/DialogKeys.h"

namespace platform::qt {

void EnterPressesButton::Watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // Key presses reach a button only while it holds the focus.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !button->isEnabled() ||
        DialogKeyOf(*static_cast<QKeyEvent*>(event)) != NamedKey::Enter) {
        return false;
    }
    // Returning true keeps the key from the button and from its window.
    event->accept();
    button->click();
    return true;
}

}  // namespace platform::qt
