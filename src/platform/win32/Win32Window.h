#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "platform/Keystrokes.h"
#include "platform/Window.h"
#include "platform/win32/Event.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

// The keys of a window's controls, for its message loop: Tab, Shift+Tab and the access keys
// move between them, and Enter presses the focused button. True when the message was taken.
bool HandleDialogKeys(HWND window, MSG& message);

// Enter or Esc pressed away from a window's buttons, which the dialog keys hand the window as
// the commands OK and Cancel. Any other message gives nothing.
std::optional<NamedKey> DialogKeyOf(UINT message, WPARAM wParam, LPARAM lParam);

// Whether one of the window's controls holds the keyboard focus. A window's activation handler
// that placed it there answers the activation itself: the system's answer would take the focus
// to the window.
bool ControlHoldsFocus(HWND window);

// A top-level window of the program: its frame placed in twips on the screen, its children
// placed in its client area. It is made hidden; Show and ShowModal show it. Its procedure
// hands the children their notifications and shows the program-wide pointer.
class Win32Window : public Win32Control, public Window {
public:
    explicit Win32Window(const Text& caption, DWORD style = WS_OVERLAPPEDWINDOW);

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    Text Caption() const override;
    void SetCaption(const Text& caption) override;

    std::int16_t GetWindowState() const override;
    // A hidden window takes the state when it is shown.
    bool SetWindowState(std::int16_t state) override;

    void SetMousePointer(MousePointer pointer) override;

    void Show() override;

    void BringToFront() override;
    // Runs its own message loop, with the program's other windows disabled, until the window
    // is unloaded; a quit message ends it too and is handed on to the loop below.
    void ShowModal() override;
    // Raises the unload event of a loaded window, then hides it; the object and its controls
    // stay, to be shown again.
    void Unload() override;

    void SetTopmostBand(bool topmost) override;
    bool ActiveControlIsTextBox() const override;
    std::optional<int> PopupMenu(Menu& menu) override;
    void SetIconFrom(const Window& source) override;

    // Sizes the frame so that the client area takes this size, keeping the frame's corner.
    bool SetClientSize(double widthTwips, double heightTwips);
    // Makes the window owned by `owner`: it stays above it and goes with it.
    void SetOwner(HWND owner);
    // Shows the icon the program file holds under this number, when it holds one.
    void SetIconFromResource(int number);

    // The close box, Alt+F4 or the system's menu; without a handler the window is unloaded.
    Event<void()> onClose;
    // The unload event: once per loading, while the window still stands where it was; a handler
    // that sets Cancel keeps the window loaded and shown.
    Event<void(std::int16_t& Cancel)> onUnload;
    // Sees every message first; returns true when it answered, with the answer in `result`.
    Event<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)> onMessage;

    // The window's procedure answers these; any other message goes to the system.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    int ShowCommand() const;

    std::int16_t pendingState_ = 0;
    HCURSOR cursor_ = nullptr;
    bool loaded_ = false;
    bool modal_ = false;
};

}  // namespace platform::win32
