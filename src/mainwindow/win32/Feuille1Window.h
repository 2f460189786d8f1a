#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "commands/win32/KeyPreview.h"
#include "mainwindow/Feuille1.h"
#include "platform/win32/Win32Buttons.h"
#include "platform/win32/Win32Font.h"
#include "platform/win32/Win32Panel.h"
#include "platform/win32/Win32TextBox.h"
#include "platform/win32/Win32Window.h"

namespace mainwindow::win32 {

// The number of the program's icon among the program file's resources.
inline constexpr int kIconResource = 1;

// The main window as system windows: the note box above a bar that holds the "©" and Quit
// buttons. It builds the controls, hands them to Feuille1 as platform controls, and turns the
// system's messages into Feuille1's handlers; every decision is Feuille1's.
class Feuille1Window {
public:
    Feuille1Window(platform::Services services, ProgramState& state, SecondaryWindows windows);
    Feuille1Window(const Feuille1Window&) = delete;
    Feuille1Window& operator=(const Feuille1Window&) = delete;

    // Raises the initialise and load events: the start-up sequence, which shows the window.
    void Start();
    // Takes the program's messages, each key press previewed, until the program ends;
    // returns the exit status the program ended with.
    int Run();

    // True once the window was unloaded: the shutdown sequence has run and the program ends.
    bool Unloaded() const { return logic_.Unloaded(); }

    Feuille1& Logic() { return logic_; }
    platform::win32::Win32TextBox& Note() { return texte1_; }
    platform::win32::Win32Window& Form() { return form_; }

private:
    void BuildControls();
    void WireEvents();
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void ApplyBarFont();
    void PlaceBar();
    void ChangeResolution(const RECT& suggested);
    // Monitors attached, removed, rearranged or rescaled, or a work area changed.
    void ScreensChanged();

    // The window first: its controls are destroyed before it, and the fonts after them.
    platform::win32::Win32Window form_;
    // Made anew when the window moves to a monitor of another resolution.
    std::unique_ptr<platform::win32::Win32Font> barFont_;
    platform::win32::Win32TextBox texte1_;
    platform::win32::Win32Panel barreBoutons_;
    platform::win32::Win32CommandButton commandeCopyright_;
    platform::win32::Win32CommandButton commandeQuitter_;
    Feuille1 logic_;
    commands::win32::KeyPreview keyPreview_;
    // The control that held the focus when the window was last deactivated.
    HWND focused_ = nullptr;
    // The handlers of the window's and controls' events, which go first: none of them runs
    // once the logic or a control it uses went.
    std::vector<platform::win32::Connection> connections_;
};

}  // namespace mainwindow::win32
