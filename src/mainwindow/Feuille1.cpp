#include "mainwindow/Feuille1.h"

#include "commands/CommandMap.h"
#include "helpers/Folders.h"
#include "helpers/Placement.h"
#include "helpers/ReportFailure.h"
#include "helpers/TopmostBand.h"
#include "helpers/WithinReach.h"
#include "mainwindow/FileFolders.h"
#include "platform/TextCodec.h"
#include "search/FindCommands.h"
#include "settings/Settings.h"

namespace mainwindow {

using note::FileExists;
using note::kModified;
using platform::MousePointer;
using platform::Text;

Feuille1::Feuille1(Feuille1Controls controls, platform::Services services, ProgramState& state,
                   SecondaryWindows windows)
    : controls_(controls),
      services_(services),
      state_(state),
      ini_(services, state.Global),
      noteFile_(services, controls.Texte1),
      recovery_(services, controls.Texte1, noteFile_),
      editMenu_(controls.form, controls.Texte1, services.clipboard, services.keys, state.WinVer),
      windows_(windows),
      commandTarget_{
          .form = controls.form,
          .note = controls.Texte1,
          .noteFile = noteFile_,
          .services = services,
          .global = state.Global,
          .find = {.form = controls.form,
                   .step = {state.Search, controls.Texte1, services.os, services.messages},
                   .buildDialog = windows.buildFindDialog,
                   .global = state.Global}} {}

void Feuille1::Start() {
    Form_Initialize();
    Form_Load();
    // On an old system a right click on the note opens the program's own Edit menu: the box's
    // standard context menu must not follow it. Later systems keep only the standard one.
    if (state_.WinVer.OldWindows != 0) {
        controls_.Texte1.SetStandardContextMenu(false);
    }
    if (!unloaded_) {
        controls_.Texte1.SetFocus();
    }
}

bool Feuille1::Form_QueryUnload() {
    if (unloaded_) {
        return true;
    }
    // Set while the sequence runs, so that a request coming meanwhile does not start it again.
    unloaded_ = true;
    std::int16_t cancel = 0;
    Form_Unload(cancel);
    unloaded_ = cancel == 0;
    return unloaded_;
}

void Feuille1::Form_Shown() {
    if (!shownOnce_) {
        shownOnce_ = true;
        Form_Resize();
    }
}

void Feuille1::Form_Initialize() {
    services_.os.InitCommonControls();
}

void Feuille1::Form_Load() {
    GLOBAL& global = state_.Global;
    controls_.form.SetMousePointer(MousePointer::Hourglass);
    global.CrLf = Text{13, 10};
    state_.WinVer.OldWindows = WINVERSION::IsOldWindows(services_.os);

    const Text exeName = services_.app.ExeName();
    if (exeName.empty() || services_.app.Path().empty()) {
        RefuseUnnamedProgram();
        return;
    }
    const FileFolders folders = ChooseFileFolders(services_, ProgramFolder(), exeName);
    global.NotePath = folders.note + exeName + u".txt";
    global.IniPath = folders.settings + exeName + u".ini";
    if (!ClaimNoteFolder()) {
        return;
    }
    // This run holds the note's folder: no save of another copy can be going on there.
    for (const Text& folder : {folders.note, folders.settings}) {
        services_.files.RemoveLeftovers(folder);
    }
    controls_.form.SetCaption(CaptionFromExeName());

    settings::LoadSettings(ini_, {controls_.form, controls_.Texte1, services_.app, global});
    if (!FileExists(services_.files, global.IniPath)) {
        helpers::CenterOnScreen(services_.screen, controls_.form);
    }
    // The place stored may lie on a screen that is no longer there.
    helpers::KeepWithinReach(services_.screen, controls_.form);
    LayoutControls();
    recovery_.Attach(global.NotePath, FallbackFolders(services_.environment, exeName,
                                                      services_.app.PathSeparator()));
    if (!recovery_.Restore() && FileExists(services_.files, global.NotePath)) {
        noteFile_.ReadNoteFile(global.NotePath);
    }
    state_.Search.FindDirection = 1;
    state_.Search.FindPlaced = 0;
    controls_.form.SetMousePointer(MousePointer::Default);

    if (global.AlwaysOnTop != 0) {
        helpers::SetTopmost(controls_.form);
    } else {
        controls_.form.Show();
    }
    RememberSettings();
}

// A second copy working on the same note would overwrite the first one's changes, or have
// its own overwritten: it hands over to the running copy and ends before touching anything.
bool Feuille1::ClaimNoteFolder() {
    const Text& notePath = state_.Global.NotePath;
    const Text noteFolder = helpers::FolderOf(notePath, services_.app.PathSeparator());
    if (services_.instances.Claim(noteFolder)) {
        services_.instances.OnRaiseRequested([this] { BringToFront(); });
        return true;
    }
    anotherCopyRuns_ = true;
    controls_.form.SetMousePointer(MousePointer::Default);
    services_.app.End();
    return false;
}

// The note and the settings are named after the program's own file: without that name, any
// other (".txt" at the root of the disk, in the home folder) would be a file nobody chose. The
// program says so and ends before touching any file.
void Feuille1::RefuseUnnamedProgram() {
    unnamed_ = true;
    services_.log.FileFailure(
        platform::FileAttempt{platform::FileOperation::Read, services_.app.Path()}.Refused(
            platform::FileFault::BadName,
            u"the program's own file name is unknown: no note or settings file is named after it"));
    helpers::ReportFailure(services_,
                           u"Le nom du fichier du programme n'a pu être lu : ni la note "
                           u"ni les réglages ne peuvent être trouvés.");
    controls_.form.SetMousePointer(MousePointer::Default);
    services_.app.End();
}

void Feuille1::BringToFront() {
    if (controls_.form.GetWindowState() ==
        static_cast<std::int16_t>(platform::WindowState::Minimized)) {
        controls_.form.SetWindowState(static_cast<std::int16_t>(platform::WindowState::Normal));
    }
    controls_.form.BringToFront();
}

void Feuille1::Form_Unload(std::int16_t& Cancel) {
    savedWindowState_ = controls_.form.GetWindowState();
    if (savedWindowState_ == static_cast<std::int16_t>(platform::WindowState::Minimized)) {
        controls_.form.SetWindowState(static_cast<std::int16_t>(platform::WindowState::Normal));
    }
    settings::SaveSettings(ini_, {controls_.form, controls_.Texte1, services_.app, state_.Global},
                           savedWindowState_);
    if (controls_.Texte1.Tag() == kModified) {
        noteFile_.WriteNoteFile(state_.Global.NotePath);
    }
    if (!MayEndWith(recovery_.Close())) {
        Cancel = 1;
        return;
    }
    shutDown_ = true;
    services_.app.End();
}

// Tells the user where the text the note file lacks has gone, when it is not where the next
// start finds it; false when it is nowhere but in the window and the window may stay.
bool Feuille1::MayEndWith(const UnsavedText& unsaved) {
    switch (unsaved.place) {
        case UnsavedText::Place::Fallback:
            helpers::ReportFailure(
                services_,
                u"Le texte non enregistré a été placé dans le fichier " + unsaved.path + u".");
            return true;
        case UnsavedText::Place::Nowhere:
            if (systemEnds_ || keptOpen_) {
                return true;
            }
            keptOpen_ = true;
            helpers::ReportFailure(services_,
                                   u"Le texte n'a pu être enregistré nulle part : la fenêtre reste "
                                   u"ouverte pour que vous puissiez le copier.");
            return false;
        case UnsavedText::Place::NoteFile:
        case UnsavedText::Place::RecoveryCopy:
            break;
    }
    return true;
}

void Feuille1::Form_DisplayLost() {
    if (shutDown_ || anotherCopyRuns_ || unnamed_) {
        return;
    }
    shutDown_ = true;
    settings::SaveSettingsQuietly(ini_, heldSettings_);
    if (controls_.Texte1.Tag() == kModified) {
        noteFile_.WriteNoteFileQuietly(state_.Global.NotePath);
    }
    recovery_.Close();
}

void Feuille1::RememberSettings() {
    heldSettings_ =
        settings::CurrentSettings({controls_.form, controls_.Texte1, services_.app, state_.Global},
                                  controls_.form.GetWindowState());
}

void Feuille1::Commande_quitter_Click() {
    controls_.form.Unload();
}

void Feuille1::Texte1_Change() {
    controls_.Texte1.SetTag(Text(kModified));
    recovery_.NoteChanged();
}

void Feuille1::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift) {
    commands::RunKeyCommand(commandTarget_, KeyCode, Shift);
    RememberSettings();
}

void Feuille1::ShowFindDialog() {
    search::ShowFindDialog(commandTarget_.find);
}

void Feuille1::FindAgain() {
    search::FindAgain(commandTarget_.find);
}

void Feuille1::Texte1_MouseDown(std::int16_t Button, std::int16_t Shift, double x, double y) {
    editMenu_.Texte1_MouseDown(Button, Shift, x, y);
}

void Feuille1::MnuPal_Click() {
    editMenu_.MnuPal_Click();
}

void Feuille1::MnuItem_Click(int index) {
    editMenu_.MnuItem_Click(index);
}

void Feuille1::Commande_Copyright_Click() {
    helpers::WithTopmostLifted(controls_.form, state_.Global, [this] {
        about::ShowAboutBox(windows_.buildAboutBox, controls_.form);
    });
}

Text Feuille1::ProgramFolder() const {
    return helpers::ProgramFolder(services_.app);
}

Text Feuille1::CaptionFromExeName() const {
    // A name that is not UTF-8 is shown with its stray bytes replaced; the files keep them.
    const Text exeName = platform::DisplayableName(services_.app.ExeName());
    if (exeName.empty()) {
        return exeName;
    }
    return services_.os.UpperCase(exeName.substr(0, 1)) + services_.os.LowerCase(exeName.substr(1));
}

}  // namespace mainwindow
