/*
 * Opens the about box while the window's always-on-top setting is lifted.
 */
#include "commands/TopmostPause.h"
#include "mainwindow/Feuille1.h"

namespace mainwindow {

void Feuille1::Commande_Copyright_Click() {
    commands::WithTopmostLifted(
        *this, [this] { about::ShowAboutBox(windows_.aboutBoxes, controls_.form); });
}

}  // namespace mainwindow
