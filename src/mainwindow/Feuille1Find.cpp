/*
 * Passes the find-dialog and find-again commands to the search module, along with this window.
 */
#include "mainwindow/Feuille1.h"
#include "search/FindCommands.h"

namespace mainwindow {

void Feuille1::ShowFindDialog() {
    search::ShowFindDialog(*this, windows_.findDialogs);
}

void Feuille1::FindAgain() {
    search::FindAgain(*this);
}

}  // namespace mainwindow
