#pragma once

#include <functional>

namespace mainwindow {
class Feuille1;
}

namespace commands {

// Runs a modal display with the main window out of the topmost band, when it is kept there,
// so that the modal window is not hidden behind it; the window goes back into the band once
// the display has returned. The mode is read afresh before and after.
void WithTopmostLifted(mainwindow::Feuille1& window, const std::function<void()>& showModal);

}  // namespace commands
