/*
 * Adapters that place and read Qt widgets for the platform's control interfaces. Geometry passes
 * through ClientOrigin, the corner of the parent's contents rectangle, so PixelRect and Place
 * speak client coordinates. Widgets are held by QPointer, so a deleted widget reads as empty, zero
 * or unchecked. Place expects a live widget, which CanPlace reports.
 */
#include "platform/qt/QtControl.h"

#include <QWidget>

namespace platform::qt {

QtControl::QtControl(QWidget* widget) : widget_(widget) {}

QPoint QtControl::ClientOrigin() const {
    const QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
    // Example: a parent with a 2-pixel frame has origin (2,2), so a widget whose geometry starts
    // at x 12 reports client x 10.
    return parent != nullptr ? parent->contentsRect().topLeft() : QPoint();
}

QRect QtControl::PixelRect() const {
    if (!widget_) {
        return QRect();
    }
    return widget_->geometry().translated(-ClientOrigin());
}

Dpi QtControl::Resolution() const {
    return DpiOf(widget_);
}

void QtControl::Place(const QRect& pixels) {
    widget_->setGeometry(pixels.translated(ClientOrigin()));
}

bool QtControl::CanPlace() const {
    return !widget_.isNull();
}

double QtContainer::ScaleWidth() const {
    const QWidget* widget = controlWidget();
    return widget ? PixelsToTwips(widget->contentsRect().width(), DpiOf(widget).x) : 0;
}

double QtContainer::ScaleHeight() const {
    const QWidget* widget = controlWidget();
    return widget ? PixelsToTwips(widget->contentsRect().height(), DpiOf(widget).y) : 0;
}

QtCommandButton::QtCommandButton(QAbstractButton* button) : QtControl(button) {}

bool QtCommandButton::Enabled() const {
    // Qt sets WA_ForceDisabled only through an explicit setEnabled(false) on this widget, so a
    // button disabled just through a parent still reads as enabled.
    return controlWidget() && !controlWidget()->testAttribute(Qt::WA_ForceDisabled);
}

void QtCommandButton::SetEnabled(bool enabled) {
    if (controlWidget()) {
        controlWidget()->setEnabled(enabled);
    }
}

void QtCommandButton::SetFocus() {
    if (controlWidget()) {
        controlWidget()->setFocus();
    }
}

QtCheckBox::QtCheckBox(QCheckBox* box) : QtControl(box), box_(box) {}

int QtCheckBox::Value() const {
    return box_ && box_->checkState() != Qt::Unchecked ? 1 : 0;
}

void QtCheckBox::SetValue(int value) {
    if (!box_) {
        return;
    }
    box_->setCheckState(value == 0 ? Qt::Unchecked : Qt::Checked);
}

QtOptionButton::QtOptionButton(QRadioButton* button) : QtControl(button), button_(button) {}

bool QtOptionButton::Value() const {
    return button_ && button_->isChecked();
}

void QtOptionButton::SetValue(bool selected) {
    if (!button_) {
        return;
    }
    // An auto-exclusive button refuses to be cleared while it is the checked one of its group.
    const bool exclusive = button_->autoExclusive();
    if (!selected) {
        // Exclusivity is lifted only long enough to uncheck the button, then restored, so later
        // selections in the group still clear their siblings.
        button_->setAutoExclusive(false);
    }
    button_->setChecked(selected);
    button_->setAutoExclusive(exclusive);
}

}  // namespace platform::qt
