#pragma once

#include <windows.h>

#include <optional>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

// A child window that holds other controls: the button bar, the about box's panel. It hands
// its children's notifications and colour requests to them, as a top-level window does. With
// a border, the border is one pixel of the window-text colour and lies outside its client
// area; without a colour it shows the system's face colour.
class Win32Panel : public Win32Control, public Container {
public:
    Win32Panel(HWND parent, bool border, std::optional<Rgb> background = std::nullopt);
    ~Win32Panel() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    // The brush its children's backgrounds take, to show through around their content.
    HBRUSH Background() const { return background_; }

private:
    HBRUSH background_;
    bool ownBrush_;
};

}  // namespace platform::win32
