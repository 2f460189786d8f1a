#include "mainwindow/Feuille1.h"

namespace mainwindow {

// The about box is modal: the main window leaves the topmost band while it is open so that
// the box is not hidden behind it. AlwaysOnTop is read afresh for each switch.
void Feuille1::Commande_Copyright_Click() {
    if (state_.Global.AlwaysOnTop != 0) {
        SetNotTopmost();
    }
    about::ShowAboutBox(windows_.aboutBoxes, controls_.form);
    if (state_.Global.AlwaysOnTop != 0) {
        SetTopmost();
    }
}

}  // namespace mainwindow
