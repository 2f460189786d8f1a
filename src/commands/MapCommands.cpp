#include "commands/MapCommands.h"

#include <string>

#include "commands/HelpText.h"
#include "commands/TopmostPause.h"
#include "helpers/TextBoxRoutines.h"
#include "mainwindow/Feuille1.h"

namespace commands {

namespace {

using platform::MessageStyle;
using platform::Text;

constexpr platform::TextView kCompanionFileName = u"Tagorel.chm";
constexpr int kShellFailureLimit = 32;
constexpr int kShowNormal = 1;

// The number with at least `digits` digits, zeros in front.
Text ZeroPadded(int number, std::size_t digits) {
    const std::string plain = std::to_string(number);
    const std::size_t zeros = plain.size() < digits ? digits - plain.size() : 0;
    return Text(zeros, u'0') + platform::Ascii(plain);
}

// "dd/mm/yyyy", the slash standing for the system's date separator.
Text FormatDate(const platform::Date& date, const Text& separator) {
    return ZeroPadded(date.day, 2) + separator + ZeroPadded(date.month, 2) + separator +
           ZeroPadded(date.year, 4);
}

void ShowInformation(mainwindow::Feuille1& window, const Text& prompt) {
    window.Services().messages.Show(prompt, MessageStyle::OkOnly);
}

// The shell's answer, or 0 when the file has gone since it was found.
int OpenWithShell(mainwindow::Feuille1& window, const Text& path) {
    platform::Services services = window.Services();
    if (mainwindow::FileExists(services.files, path) == 0) {
        return 0;
    }
    return services.os.ShellExecute(window.Controls().form, u"Open", path, kShowNormal);
}

}  // namespace

void SelectWholeNote(mainwindow::Feuille1& window) {
    helpers::EditSelectAll(window.Controls().Texte1);
}

void ShowHelp(mainwindow::Feuille1& window) {
    WithTopmostLifted(window, [&window] {
        const Text help = BuildHelpText(window.State().Global.CrLf);
        ShowInformation(window, help);
    });
}

void OpenCompanionFile(mainwindow::Feuille1& window) {
    const Text folder = window.SettingsFolder();
    if (mainwindow::FileExists(window.Services().files, folder + Text(kCompanionFileName)) == 0) {
        ShowInformation(window,
                        u"Le fichier " + folder + Text(kCompanionFileName) + u" est introuvable.");
        return;
    }
    const Text path = window.SettingsFolder() + Text(kCompanionFileName);
    if (OpenWithShell(window, path) <= kShellFailureLimit) {
        ShowInformation(window, u"Impossible de lancer " + path + u".");
    }
}

void InsertDate(mainwindow::Feuille1& window) {
    platform::OperatingSystem& os = window.Services().os;
    window.Controls().Texte1.SetSelText(FormatDate(os.Today(), os.DateSeparator()));
}

void OpenFindDialog(mainwindow::Feuille1& window) {
    window.ShowFindDialog();
}

void ContinueSearch(mainwindow::Feuille1& window) {
    window.FindAgain();
}

void SaveNote(mainwindow::Feuille1& window) {
    if (window.Controls().Texte1.Tag() == mainwindow::kModified) {
        const Text notePath = window.State().Global.NotePath;
        window.Notes().WriteNoteFile(notePath);
    }
}

void EmptyClipboard(mainwindow::Feuille1& window) {
    window.Services().clipboard.Clear();
}

void PasteText(mainwindow::Feuille1& window) {
    helpers::PasteClipboardText(window.Services().clipboard, window.Controls().Texte1);
}

void SwitchAlwaysOnTop(mainwindow::Feuille1& window) {
    std::int16_t& alwaysOnTop = window.State().Global.AlwaysOnTop;
    alwaysOnTop = static_cast<std::int16_t>(~alwaysOnTop);
    if (alwaysOnTop != 0) {
        window.SetTopmost();
    } else {
        window.SetNotTopmost();
    }
}

}  // namespace commands
