#pragma once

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

}  // namespace platform
