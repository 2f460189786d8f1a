#pragma once

#include "platform/Text.h"

namespace platform {

// A control or window placed in twips (1/1440 inch). For a window these are its outer frame;
// for a control they are measured from its container's client area.
// Setters report whether the toolkit took the value: a refusal leaves the old value.
class Control {
public:
    virtual ~Control() = default;

    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;

    virtual bool SetLeft(double twips) = 0;
    virtual bool SetTop(double twips) = 0;
    virtual bool SetWidth(double twips) = 0;
    virtual bool SetHeight(double twips) = 0;

    // One statement: a negative width or height refuses the whole move.
    virtual bool Move(double left, double top, double width, double height) = 0;
};

// A control that holds others: its inner size excludes its border.
class Container : public virtual Control {
public:
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
};

class CommandButton : public virtual Control {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Gives the button the keyboard focus within its window, to have once the window is active.
    virtual void SetFocus() = 0;
};

// Check box value: 0 unticked, 1 ticked.
class CheckBox : public virtual Control {
public:
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
};

class OptionButton : public virtual Control {
public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool selected) = 0;
};

// A label that sizes itself to its caption: once a caption is set, Width and Height are those
// of the new text in the label's font. Left and Top stay where they were.
class Label : public virtual Control {
public:
    virtual Text Caption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;
};

// A line control: a segment from (X1, Y1) to (X2, Y2) in twips, in the scale of the control
// that contains it (twips from its top-left corner). Its colour is set when it is built.
class Line {
public:
    virtual ~Line() = default;

    virtual double X1() const = 0;
    virtual double Y1() const = 0;
    virtual double X2() const = 0;
    virtual double Y2() const = 0;

    virtual void SetX1(double twips) = 0;
    virtual void SetY1(double twips) = 0;
    virtual void SetX2(double twips) = 0;
    virtual void SetY2(double twips) = 0;
};

}  // namespace platform
