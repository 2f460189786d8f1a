#pragma once

#include <windows.h>

#include "platform/Control.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "platform/win32/NativeWindow.h"

namespace platform::win32 {

// The pixels per inch of the monitor the window is on: per-monitor where the system tells
// it (Windows 10 on), the screen's logical resolution before that.
int DpiOf(HWND window);

using platform::PixelsToTwips;

// Registers a kind of window of the program's own with its procedure, the arrow pointer and
// the background brush given (none: the procedure paints it). Call once per kind.
ATOM RegisterWindowKind(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

// The window's text: a control's content, a window's caption.
Text WindowText(HWND window);
// Twips to the nearest pixel; false for a value that is not a number or does not fit.
bool TwipsToPixels(double twips, int dpi, int& pixels);

// A child control placed in twips from its parent's client area. Owns its system window.
class Win32Control : public virtual Control, public NativeWindow {
public:
    explicit Win32Control(HWND handle);
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    HWND Handle() const override { return handle_; }

    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    bool SetLeft(double twips) override;
    bool SetTop(double twips) override;
    bool SetWidth(double twips) override;
    bool SetHeight(double twips) override;
    bool Move(double left, double top, double width, double height) override;

    // The notifications and colour requests the parent receives for its children: a parent's
    // window procedure hands them to the child they are about. Each returns true when it
    // answered, with the answer in `result`.
    static bool ForwardCommand(WPARAM wParam, LPARAM lParam);
    static bool ForwardColor(WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    virtual void OnCommand(WORD /*code*/) {}
    virtual bool OnColor(HDC /*dc*/, LRESULT& /*result*/) { return false; }

private:
    RECT PixelRect() const;
    // One side of the frame in twips: the twips last asked for while the frame still stands
    // on the pixel they gave, so that a place read back is the place set, to the twip; the
    // pixels' own measure once it moved.
    double SideTwips(int pixels, int placedPixels, double placedTwips) const;

    HWND handle_;
    // The frame last set, in twips and in the pixels it came to, at the resolution it was
    // set at (0 before any).
    double placedTwips_[4] = {};
    RECT placedPixels_{};
    int placedDpi_ = 0;
};

}  // namespace platform::win32
