#pragma once

#include <vector>

#include "about/AboutBox.h"
#include "platform/win32/Win32Buttons.h"
#include "platform/win32/Win32Font.h"
#include "platform/win32/Win32Label.h"
#include "platform/win32/Win32Line.h"
#include "platform/win32/Win32Panel.h"
#include "platform/win32/Win32Window.h"

namespace about::win32 {

// The about box as system windows: a fixed-size window "CopyRight", owned by the main window,
// holding the OK button and the light grey panel with the credit label and its four relief
// lines. It builds the controls with their design-time look and hands them to Feuille2; every
// decision is Feuille2's. No button is its cancel button: Esc leaves it open.
class Feuille2Window : public AboutBox {
public:
    Feuille2Window(HWND owner, const platform::Window& mainForm);
    Feuille2Window(const Feuille2Window&) = delete;
    Feuille2Window& operator=(const Feuille2Window&) = delete;

    Feuille2& Logic() override { return logic_; }

    platform::win32::Win32Window& Form() { return form_; }
    platform::win32::Win32CommandButton& OkButton() { return commandeOk_; }
    platform::win32::Win32Panel& Panel() { return obj_; }
    platform::win32::Win32Label& Label() { return etiquette1_; }
    platform::win32::Win32Line& Line(int index);

private:
    void BuildControls();

    // The window first: its controls are destroyed before it, and the fonts after them.
    platform::win32::Win32Window form_;
    platform::win32::Win32Font dialogFont_;
    platform::win32::Win32Font panelFont_;
    platform::win32::Win32CommandButton commandeOk_;
    platform::win32::Win32Panel obj_;
    platform::win32::Win32Label etiquette1_;
    platform::win32::Win32Line l1_;
    platform::win32::Win32Line l2_;
    platform::win32::Win32Line l3_;
    platform::win32::Win32Line l4_;
    Feuille2 logic_;
    // The handlers of the window's and controls' events, which go first: none of them runs
    // once the logic or a control it uses went.
    std::vector<platform::win32::Connection> connections_;
};

// Builds each about box as a window owned by the main window `mainForm`, so that it stays
// above it.
std::unique_ptr<AboutBox> BuildAboutBox(const platform::Window& mainForm);

}  // namespace about::win32
