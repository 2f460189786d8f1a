#pragma once

#include <windows.h>

#include <functional>

#include "platform/Control.h"
#include "platform/Text.h"
#include "platform/win32/Event.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

// The system's buttons, made as children of `parent` with their caption; "&" marks the
// access key. Each reports the user's click through `onClick`, to the handler connected.
class Win32Button : public Win32Control {
public:
    Win32Button(HWND parent, const Text& caption, DWORD style);
    Event<void()> onClick;

protected:
    void OnCommand(WORD code) override;
};

class Win32CommandButton : public Win32Button, public CommandButton {
public:
    Win32CommandButton(HWND parent, const Text& caption);
    // The button's own setting, whatever the state of its parents.
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void SetFocus() override;
};

// 0 unticked, 1 ticked; any other non-zero value ticks the box. A new value raises the click
// event, whether the user or the program sets it, as the toolkit's check box does.
class Win32CheckBox : public Win32Button, public CheckBox {
public:
    Win32CheckBox(HWND parent, const Text& caption);
    int Value() const override;
    void SetValue(int value) override;
};

// Selecting an option clears the other options of its parent, which form its group, and raises
// its click event when it was not selected; clearing the selected option leaves the group
// with none and raises nothing.
class Win32OptionButton : public Win32Button, public OptionButton {
public:
    Win32OptionButton(HWND parent, const Text& caption);
    bool Value() const override;
    void SetValue(bool selected) override;
};

}  // namespace platform::win32
