#pragma once

namespace mainwindow {
class Feuille1;
}

// The commands that exist only in the command map, each run by one of its rows.
namespace commands {

// Ctrl+A and Ctrl+F5: selects the whole note, wherever the focus was.
void SelectWholeNote(mainwindow::Feuille1& window);

// F1: the help message, with the main window out of the topmost band while it is open.
void ShowHelp(mainwindow::Feuille1& window);

// Ctrl+F2: opens the companion help file beside the program with the application the desktop
// associates with it, or says why not.
void OpenCompanionFile(mainwindow::Feuille1& window);

// F2: today's date in place of the selection, or at the caret.
void InsertDate(mainwindow::Feuille1& window);

// Shift+F3: the find dialog.
void OpenFindDialog(mainwindow::Feuille1& window);

// Ctrl+F3: the next occurrence of the search text, or the find dialog when there is none yet.
void ContinueSearch(mainwindow::Feuille1& window);

// F3: writes the note when it was changed.
void SaveNote(mainwindow::Feuille1& window);

// Ctrl+Shift+F4: empties the clipboard, whatever it holds.
void EmptyClipboard(mainwindow::Feuille1& window);

// Ctrl+F4: the clipboard's text in place of the selection.
void PasteText(mainwindow::Feuille1& window);

// F12: switches the always-on-top mode and moves the window into or out of the band.
void SwitchAlwaysOnTop(mainwindow::Feuille1& window);

}  // namespace commands
