/*
 * An application-wide event filter that previews key presses meant for one window. Each KeyPress
 * at a widget of that window is checked against the remembered last event, its time stamp and its
 * receiver; a propagation to an ancestor is skipped, and a fresh press goes to the handler as a
 * virtual-key code and modifier bits. The filter always returns false, so delivery goes on
 * untouched.
 */
#include "commands/qt/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>

#include "commands/qt/VirtualKeys.h"

namespace commands::qt {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    // Removing the filter here keeps the application from calling a destroyed object.
    qApp->removeEventFilter(this);
}

bool KeyPreview::IsPropagation(const QKeyEvent* key, const QWidget* receiver) const {
    // The pointer alone could match a later event built at the same address, so the time stamp
    // must match too; a propagation only climbs to parents, hence the ancestor test.
    return key == lastKey_ && key->timestamp() == lastTimestamp_ && lastReceiver_ != nullptr &&
           receiver != lastReceiver_ && receiver->isAncestorOf(lastReceiver_);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // window_ is a QPointer, so it reads null once the window is gone, and every event is then let
    // through.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || window_ == nullptr) {
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (receiver->window() != window_) {
        return false;
    }
    const bool propagation = IsPropagation(key, receiver);
    Remember(key, receiver);
    if (!propagation) {
        handler_(VirtualKeyCode(key->key()), ModifierBits(key->modifiers()));
        // A modal window opened by the command may have shown other keys to this window
        // meanwhile; the propagation still to come is this key's.
        Remember(key, receiver);
    }
    return false;
}

void KeyPreview::Remember(const QKeyEvent* key, QWidget* receiver) {
    lastKey_ = key;
    lastTimestamp_ = key->timestamp();
    lastReceiver_ = receiver;
}

}  // namespace commands::qt
