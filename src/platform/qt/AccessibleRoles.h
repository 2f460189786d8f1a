#pragma once

#include <QAccessible>

class QWidget;

namespace platform::qt {

// Tells assistive technologies what a widget is where Qt's guess from its class would mislead
// them: a plain QFrame holding buttons reads as a frame, which a screen reader takes for a window
// of its own that is not active and whose focus it keeps quiet about, and a plain top-level
// QWidget reads as a filler rather than the application's frame. Costs nothing until an
// assistive technology asks.
void ExposeAs(QWidget& widget, QAccessible::Role role);

}  // namespace platform::qt
