/*
 * The commands of the command map, each taking a CommandTarget and acting on its note, window,
 * services or program-wide state. Most hand straight on to a helper; the companion-file command
 * picks one of two folders, checks the file, then asks the shell to open it and reports either
 * failure in a message box. The date command pads the day and month to two digits and the year to
 * four, and the topmost switch flips a 16-bit flag.
 */
#include "commands/MapCommands.h"

#include <string>

#include "commands/HelpText.h"
#include "helpers/Folders.h"
#include "helpers/TextBoxRoutines.h"
#include "helpers/TopmostBand.h"
#include "note/NoteFile.h"
#include "search/FindCommands.h"

namespace commands {

namespace {

using platform::MessageStyle;
using platform::Text;

constexpr platform::TextView kCompanionFileName = u"Tagorel.chm";
// OpenCompanionFile treats any shell answer up to this value as a failure, including the 0 that
// OpenWithShell gives for a vanished file.
constexpr int kShellFailureLimit = 32;
constexpr int kShowNormal = 1;

// The number with at least `digits` digits, zeros in front.
Text ZeroPadded(int number, std::size_t digits) {
    const std::string plain = std::to_string(number);
    // No digits are cut: 7 with 2 digits gives "07", while 12345 with 4 digits stays "12345".
    const std::size_t zeros = plain.size() < digits ? digits - plain.size() : 0;
    return Text(zeros, u'0') + platform::Ascii(plain);
}

// "dd/mm/yyyy", the slash standing for the system's date separator.
Text FormatDate(const platform::Date& date, const Text& separator) {
    return ZeroPadded(date.day, 2) + separator + ZeroPadded(date.month, 2) + separator +
           ZeroPadded(date.year, 4);
}

void ShowInformation(const CommandTarget& target, const Text& prompt) {
    target.services.messages.Show(prompt, MessageStyle::OkOnly);
}

// The shell's answer, or 0 when the file has gone since it was found.
int OpenWithShell(const CommandTarget& target, const Text& path) {
    platform::Services services = target.services;
    // The file is checked again because it may have been removed since the caller found it; the 0
    // returned here is at or below the failure limit, so the caller reports that the launch
    // failed.
    if (note::FileExists(services.files, path) == 0) {
        return 0;
    }
    return services.os.ShellExecute(target.form, u"Open", path, kShowNormal);
}

}  // namespace

void SelectWholeNote(const CommandTarget& target) {
    helpers::EditSelectAll(target.note);
}

void ShowHelp(const CommandTarget& target) {
    // The help text is built and shown inside the lifted block, so the main window stays out of
    // the topmost band for as long as the message box is open.
    helpers::WithTopmostLifted(target.form, target.global, [&target] {
        const Text help = BuildHelpText(target.global.CrLf);
        ShowInformation(target, help);
    });
}

void OpenCompanionFile(const CommandTarget& target) {
    // In the program's folder, where an installer puts it; else beside the settings file,
    // where the user of an installed copy may put it (the same folder for a portable copy).
    const Text besideProgram =
        helpers::ProgramFolder(target.services.app) + Text(kCompanionFileName);
    const Text besideSettings =
        helpers::FolderOf(target.global.IniPath, target.services.app.PathSeparator()) +
        Text(kCompanionFileName);
    // The settings folder is chosen whenever the file is missing beside the program, even if it is
    // missing there too, so the message below names that second path.
    const Text& path = note::FileExists(target.services.files, besideProgram) != 0 ? besideProgram
                                                                                   : besideSettings;
    if (note::FileExists(target.services.files, path) == 0) {
        ShowInformation(target, u"Le fichier " + path + u" est introuvable.");
        return;
    }
    if (OpenWithShell(target, path) <= kShellFailureLimit) {
        ShowInformation(target, u"Impossible de lancer " + path + u".");
    }
}

void InsertDate(const CommandTarget& target) {
    platform::OperatingSystem& os = target.services.os;
    // The date takes the place of the selection through SetSelText; with no selection it goes in
    // at the caret.
    target.note.SetSelText(FormatDate(os.Today(), os.DateSeparator()));
}

void OpenFindDialog(const CommandTarget& target) {
    search::ShowFindDialog(target.find);
}

void ContinueSearch(const CommandTarget& target) {
    search::FindAgain(target.find);
}

void SaveNote(const CommandTarget& target) {
    // Nothing is written unless the note's tag marks it as modified.
    if (target.note.Tag() == note::kModified) {
        const Text notePath = target.global.NotePath;
        target.noteFile.WriteNoteFile(notePath);
    }
}

void EmptyClipboard(const CommandTarget& target) {
    target.services.clipboard.Clear();
}

void PasteText(const CommandTarget& target) {
    helpers::PasteClipboardText(target.services.clipboard, target.note);
}

void SwitchAlwaysOnTop(const CommandTarget& target) {
    std::int16_t& alwaysOnTop = target.global.AlwaysOnTop;
    // Bitwise not turns kTrue (-1) into 0 and 0 into -1, so the flag stays usable with bitwise
    // tests.
    alwaysOnTop = static_cast<std::int16_t>(~alwaysOnTop);
    if (alwaysOnTop != 0) {
        helpers::SetTopmost(target.form);
    } else {
        helpers::SetNotTopmost(target.form);
    }
}

}  // namespace commands
