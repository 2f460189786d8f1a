#pragma once

#include "search/FindDialogLoader.h"
#include "search/FindNext.h"

namespace mainwindow {
class Feuille1;
}

// The two find commands of the main window, Shift+F3 and Ctrl+F3.
namespace search {

// A search step's target is the main window's note.
SearchTarget SearchTargetOf(mainwindow::Feuille1& feuille1);

// Opens the find dialog anew, filled from the note's selection or the last search text, with
// the last direction and case choice, where it was last closed (centred over the main window
// the first time), and returns once it has been unloaded. The main window leaves the topmost
// band for exactly that time when it is in topmost mode.
void ShowFindDialog(mainwindow::Feuille1& feuille1, FindDialogLoader& loader);

// Searches on with the stored text, direction and case choice; without a search text yet it
// opens the dialog instead, through the main window's ShowFindDialog.
void FindAgain(mainwindow::Feuille1& feuille1);

}  // namespace search
