#include "platform/qt/EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace platform::qt {

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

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
        !IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
        return false;
    }
    event->accept();
    button->click();
    return true;
}

}  // namespace platform::qt
