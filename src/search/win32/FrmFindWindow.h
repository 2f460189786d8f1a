#pragma once

#include <windows.h>

#include <vector>

#include "platform/win32/Win32Buttons.h"
#include "platform/win32/Win32Font.h"
#include "platform/win32/Win32TextBox.h"
#include "platform/win32/Win32Window.h"
#include "search/FindDialogWindow.h"

namespace search::win32 {

// The find dialog as system windows: a fixed window without minimise and maximise boxes,
// owned by the main window, its controls at their design-time places with their tooltips. It
// hands the controls to FrmFind as platform controls and turns the system's messages into
// FrmFind's handlers; every decision is FrmFind's.
//
// Its activations, its unloading (however it closes, before it disappears) and Enter or Esc
// away from its buttons go to FrmFind, which decides what they do.
class FrmFindWindow : public FindDialogWindow {
public:
    explicit FrmFindWindow(HWND owner);
    ~FrmFindWindow() override;

    FrmFindControls Controls() override;
    void Connect(FrmFind& handlers) override;

    platform::win32::Win32Window& Form() { return form_; }
    platform::win32::Win32TextBox& SearchBox() { return text1_; }
    platform::win32::Win32CommandButton& FindButton() { return cmdFind_; }
    platform::win32::Win32CommandButton& CancelButton() { return cmdcancel_; }
    platform::win32::Win32CheckBox& MatchCaseBox() { return chkCase_; }
    platform::win32::Win32OptionButton& Option(int index) { return index == 0 ? optUp_ : optDown_; }

private:
    void BuildControls();
    void AddTooltips();
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The window first: its controls are destroyed before it, and the font after them. The
    // label comes just before the box it names, so that its access key reaches the box;
    // otherwise the order of making is the tab order.
    platform::win32::Win32Window form_;
    platform::win32::Win32Font font_;
    platform::win32::Win32Control label1_;
    platform::win32::Win32TextBox text1_;
    platform::win32::Win32CommandButton cmdFind_;
    platform::win32::Win32CommandButton cmdcancel_;
    platform::win32::Win32CheckBox chkCase_;
    platform::win32::Win32Button frame1_;
    platform::win32::Win32OptionButton optUp_;
    platform::win32::Win32OptionButton optDown_;
    HWND tooltips_ = nullptr;

    FrmFind* handlers_ = nullptr;
    // The handlers of the window's and controls' events, which go first: none of them runs
    // once a control it uses went.
    std::vector<platform::win32::Connection> connections_;
};

// Builds the find dialog anew at each opening, owned by the main window `owner`, so that it
// stays above it.
std::unique_ptr<FindDialogWindow> BuildFindDialog(const platform::Window& owner);

}  // namespace search::win32
