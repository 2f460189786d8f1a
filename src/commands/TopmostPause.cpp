/*
 * Takes the main window out of the topmost band around a modal display and puts it back
 * afterwards, reading the always-on-top flag on each side so that a mode switched during the
 * display is followed.
 */
#include "commands/TopmostPause.h"

#include "mainwindow/Feuille1.h"

namespace commands {

void WithTopmostLifted(mainwindow::Feuille1& window, const std::function<void()>& showModal) {
    if (window.State().Global.AlwaysOnTop != 0) {
        window.SetNotTopmost();
    }
    showModal();
    if (window.State().Global.AlwaysOnTop != 0) {
        window.SetTopmost();
    }
}

}  // namespace commands
