/*
 * Hands the note box's mouse-down and the edit menu's clicks to editMenu_, unchanged, argument for
 * argument.
 */
#include "mainwindow/Feuille1.h"

namespace mainwindow {

void Feuille1::Texte1_MouseDown(std::int16_t Button, std::int16_t Shift, double x, double y) {
    editMenu_.Texte1_MouseDown(Button, Shift, x, y);
}

void Feuille1::MnuPal_Click() {
    editMenu_.MnuPal_Click();
}

void Feuille1::MnuItem_Click(int index) {
    editMenu_.MnuItem_Click(index);
}

}  // namespace mainwindow
