#pragma once

#include <cstdint>
#include <optional>

#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/MousePointer.h"
#include "platform/Text.h"

namespace platform {

enum class WindowState : std::int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

// A top-level window. Left, Top, Width and Height are its outer frame, window-manager
// decorations included; ScaleWidth and ScaleHeight its client area.
class Window : public Container {
public:
    virtual Text Caption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;

    virtual std::int16_t GetWindowState() const = 0;
    // Only 0, 1 and 2 are states; any other value is refused.
    virtual bool SetWindowState(std::int16_t state) = 0;

    virtual void SetMousePointer(MousePointer pointer) = 0;

    // Makes the window visible, not modal.
    virtual void Show() = 0;
    // Puts the window above the others and gives it the keyboard focus; the window manager
    // has the last word on the focus.
    virtual void BringToFront() = 0;
    // Shows the window modal; returns once it has been unloaded.
    virtual void ShowModal() = 0;
    // Closes the window; a modal display returns.
    virtual void Unload() = 0;

    // Moves the window into the topmost band (true) or out of it (false), keeping its place
    // and size, and shows it when hidden.
    virtual void SetTopmostBand(bool topmost) = 0;

    // Whether the control holding the keyboard focus within this window is a text box.
    virtual bool ActiveControlIsTextBox() const = 0;

    // Shows `menu` as a popup at the mouse position, with the toolkit's default placement.
    // The menu's click event runs first and may change the items; the items are then shown
    // as they stand. Returns once the menu has closed: the index of the chosen item, or
    // nothing when the user closed the menu without choosing. Separators and disabled items
    // cannot be chosen.
    virtual std::optional<int> PopupMenu(Menu& menu) = 0;

    // Gives this window the icon that `source` shows.
    virtual void SetIconFrom(const Window& source) = 0;
};

}  // namespace platform
