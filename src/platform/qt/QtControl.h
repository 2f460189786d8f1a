#pragma once

#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>

#include "platform/Control.h"
#include "platform/qt/TwipsControl.h"

class QAbstractButton;
class QWidget;

namespace platform::qt {

// A child widget placed in twips. Positions are measured from the container's client area
// (inside a framed parent's border), sizes are the widget's outer size. The widget belongs to
// its parent; the adapter only refers to it.
class QtControl : public TwipsControl {
public:
    explicit QtControl(QWidget* widget);

    QWidget* controlWidget() const { return widget_; }

protected:
    QRect PixelRect() const override;
    Dpi Resolution() const override;
    void Place(const QRect& pixels) override;
    bool CanPlace() const override;

private:
    QPoint ClientOrigin() const;

    QPointer<QWidget> widget_;
};

// A control holding others; its inner size is its contents rectangle, inside its border.
class QtContainer : public QtControl, public Container {
public:
    using QtControl::QtControl;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
};

class QtCommandButton : public QtControl, public CommandButton {
public:
    explicit QtCommandButton(QAbstractButton* button);
    // The button's own setting, whatever the state of its parents.
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void SetFocus() override;
};

// 0 unticked, 1 ticked; any other non-zero value ticks the box. A new value emits the box's
// toggled() signal, not clicked().
class QtCheckBox : public QtControl, public CheckBox {
public:
    explicit QtCheckBox(QCheckBox* box);
    int Value() const override;
    void SetValue(int value) override;

private:
    QPointer<QCheckBox> box_;
};

// Selecting an option clears the others of its group (Qt's auto-exclusive buttons); clearing
// the selected option leaves the group with none, as the program asked.
class QtOptionButton : public QtControl, public OptionButton {
public:
    explicit QtOptionButton(QRadioButton* button);
    bool Value() const override;
    void SetValue(bool selected) override;

private:
    QPointer<QRadioButton> button_;
};

}  // namespace platform::qt
