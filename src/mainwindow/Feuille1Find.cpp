#include "mainwindow/Feuille1.h"
#include "search/FindCommands.h"

namespace mainwindow {

void Feuille1::ShowFindDialog() {
    if (findDialogLoader_ != nullptr) {
        search::ShowFindDialog(*this, *findDialogLoader_);
    }
}

void Feuille1::FindAgain() {
    search::FindAgain(*this);
}

}  // namespace mainwindow
