#pragma once

#include "commands/CommandTarget.h"

// The commands that exist only in the command map, each run by one of its rows.
namespace commands {

// Ctrl+A and Ctrl+F5: selects the whole note, wherever the focus was.
void SelectWholeNote(const CommandTarget& target);

// F1: the help message, with the main window out of the topmost band while it is open.
void ShowHelp(const CommandTarget& target);

// Ctrl+F2: opens the companion help file beside the program with the application the desktop
// associates with it, or says why not.
void OpenCompanionFile(const CommandTarget& target);

// F2: today's date in place of the selection, or at the caret.
void InsertDate(const CommandTarget& target);

// Shift+F3: the find dialog.
void OpenFindDialog(const CommandTarget& target);

// Ctrl+F3: the next occurrence of the search text, or the find dialog when there is none yet.
void ContinueSearch(const CommandTarget& target);

// F3: writes the note when it was changed.
void SaveNote(const CommandTarget& target);

// Ctrl+Shift+F4: empties the clipboard, whatever it holds.
void EmptyClipboard(const CommandTarget& target);

// Ctrl+F4: the clipboard's text in place of the selection.
void PasteText(const CommandTarget& target);

// F12: switches the always-on-top mode and moves the window into or out of the band.
void SwitchAlwaysOnTop(const CommandTarget& target);

}  // namespace commands
