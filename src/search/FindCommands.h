#pragma once

#include "helpers/GLOBAL.h"
#include "platform/Window.h"
#include "search/FindDialogWindow.h"
#include "search/FindNext.h"

// The two find commands of the main window, Shift+F3 and Ctrl+F3.
namespace search {

// What the find commands work with: the main window, which owns the dialog; the search
// step's target, whose control is the main window's note; the builder of the dialog; and the
// program's variables, whose always-on-top mode the main window leaves while the dialog is
// open.
struct FindCommandTarget {
    platform::Window& form;
    SearchTarget step;
    FindDialogBuilder buildDialog;
    const GLOBAL& global;
};

// Opens the find dialog anew, filled from the note's selection or the last search text, with
// the last direction and case choice, where it was last closed (centred over the main window
// the first time), and returns once it has been unloaded. The main window leaves the topmost
// band for exactly that time when it is in topmost mode.
void ShowFindDialog(const FindCommandTarget& target);

// Searches on with the stored text, direction and case choice; without a search text yet it
// opens the dialog instead.
void FindAgain(const FindCommandTarget& target);

}  // namespace search
