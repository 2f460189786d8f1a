#pragma once

#include <cstdint>
#include <vector>

#include "about/AboutBox.h"
#include "commands/CommandTarget.h"
#include "edit/EditMenu.h"
#include "helpers/GLOBAL.h"
#include "helpers/WINVERSION.h"
#include "mainwindow/RecoveryCopy.h"
#include "note/NoteFile.h"
#include "platform/Services.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "search/FindDialogWindow.h"
#include "search/Module1.h"
#include "settings/IniAccess.h"
#include "settings/Settings.h"

namespace mainwindow {

// The controls of the main window, whatever toolkit built them.
struct Feuille1Controls {
    platform::Window& form;
    platform::TextBox& Texte1;
    platform::Container& BarreBoutons;
    platform::Control& Commande_quitter;
    platform::Control& Commande_Copyright;
};

// The program-wide state: the variables of the modules, made afresh for each run (and for
// each test).
struct ProgramState {
    GLOBAL Global;
    WINVERSION WinVer;
    Module1 Search;
};

// Builders of the secondary windows, which are made anew at each opening.
struct SecondaryWindows {
    search::FindDialogBuilder buildFindDialog;
    about::AboutBoxBuilder buildAboutBox;
};

// The main window's behaviour: its event handlers and routines. The toolkit's adapter calls
// the handlers; they act only through the controls and services they were given, and hand
// each subsystem only the part of them it works with.
class Feuille1 {
public:
    Feuille1(Feuille1Controls controls, platform::Services services, ProgramState& state,
             SecondaryWindows windows);

    // The start-up sequence, which shows the window: the initialise and load events, then the
    // note's context menu and the focus on the note.
    void Start();
    // The window is asked to unload: by Quit, the close box or the end of the session, or by
    // whatever else asks. Unloading runs once however often it is asked, and is refused only
    // when the text could be saved nowhere and may still be copied out (see Form_Unload).
    // True when the window is unloaded.
    bool Form_QueryUnload();
    // True once the window was unloaded: it never shows again.
    bool Unloaded() const { return unloaded_; }
    // The window was shown: its first showing lays the controls out.
    void Form_Shown();

    // Start-up and shutdown.
    void Form_Initialize();
    void Form_Load();
    // Sets Cancel, and the window stays, only when the text could be written nowhere at all and
    // the user asked to end: the text can still be copied out, and the next request ends.
    void Form_Unload(std::int16_t& Cancel);
    void Commande_quitter_Click();
    // The session ends or a termination signal came: the unload that follows ends the program
    // after its attempt to save, whatever it could save.
    void SystemEnds() { systemEnds_ = true; }

    // The display went away: what the shutdown sequence can do without any window. The
    // settings last held and the note when it was changed are written, without a message.
    void Form_DisplayLost();
    // Keeps the settings as they are now, for an end without any window.
    void RememberSettings();
    // A second start found this program's note in use by another running copy and ended.
    bool AnotherCopyRuns() const { return anotherCopyRuns_; }

    // The note's modified flag.
    void Texte1_Change();

    // Layout; the window keeps to the topmost band while AlwaysOnTop is on.
    void Form_Resize();
    void LayoutControls();

    // A screen was attached or removed, or the screens were rearranged, rescaled or had their
    // work areas changed: a window left out of reach is brought back within it, a minimised
    // one when it is next restored.
    void Form_ScreensChanged();

    // Key preview: every key press reaches this handler before the focused control, which
    // still receives the key afterwards. Runs at most one command of the command map.
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);

    // The find commands (Shift+F3 and Ctrl+F3).
    void ShowFindDialog();
    void FindAgain();

    // The Edit popup menu on the note.
    void Texte1_MouseDown(std::int16_t Button, std::int16_t Shift, double x, double y);
    void MnuPal_Click();
    void MnuItem_Click(int index);

    // The about box.
    void Commande_Copyright_Click();

    std::int16_t SavedWindowState() const { return savedWindowState_; }

    // For the toolkit's builder and the tests.
    const Feuille1Controls& Controls() const { return controls_; }
    ProgramState& State() { return state_; }
    note::NoteFile& Notes() { return noteFile_; }

private:
    // The program's folder, always ending in exactly one separator.
    platform::Text ProgramFolder() const;
    platform::Text CaptionFromExeName() const;
    bool ClaimNoteFolder();
    void RefuseUnnamedProgram();
    void BringToFront();
    bool MayEndWith(const UnsavedText& unsaved);

    Feuille1Controls controls_;
    platform::Services services_;
    ProgramState& state_;
    settings::IniAccess ini_;
    note::NoteFile noteFile_;
    RecoveryCopy recovery_;
    edit::EditMenu editMenu_;
    SecondaryWindows windows_;
    // What the keyboard and find commands work with, all taken from the members above.
    commands::CommandTarget commandTarget_;
    std::int16_t savedWindowState_ = 0;
    std::vector<settings::SettingValue> heldSettings_;
    bool anotherCopyRuns_ = false;
    // The program's own name was not known: this run touches no file.
    bool unnamed_ = false;
    bool shutDown_ = false;
    bool screensChangedWhileMinimized_ = false;
    bool systemEnds_ = false;
    // The user was told once that the text is only in the window.
    bool keptOpen_ = false;
    bool unloaded_ = false;
    bool shownOnce_ = false;
};

}  // namespace mainwindow
