#include "platform/qt/QtFontChooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>

#include "platform/qt/QtText.h"

namespace platform::qt {

void HideFontEffects(QFontDialog& dialog) {
    const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>();
    for (QGroupBox* group : groups) {
        if (!group->findChildren<QCheckBox*>().isEmpty()) {
            group->hide();
        }
    }
}

namespace {

// The chooser lists the installed families, not the names that only answer for one (Arial
// answered by Liberation Sans): it opens on the family that shows the note's font.
QFont FontShowing(const FontChoice& font) {
    QFont requested(ToQString(font.name));
    if (font.size > 0) {
        requested.setPointSizeF(font.size);
    }
    requested.setBold(font.bold);
    requested.setItalic(font.italic);
    QFont shown = requested;
    shown.setFamily(QFontInfo(requested).family());
    return shown;
}

}  // namespace

bool QtFontChooser::Choose(FontChoice& font, int flags) {
    QFontDialog dialog(FontShowing(font), QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if ((flags & kEffectsFlag) == 0) {
        HideFontEffects(dialog);
    }
    const QFont opened = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const QFont chosen = dialog.selectedFont();
    // What the user left as the chooser opened keeps the note's own value: its font's name
    // and its exact size, which the chooser shows in whole points.
    FontChoice choice{chosen.bold(), chosen.italic(), font.name, font.size};
    if (chosen.family() != opened.family()) {
        choice.name = ToText(chosen.family());
    }
    if (chosen.pointSizeF() != opened.pointSizeF()) {
        choice.size = chosen.pointSizeF();
    }
    font = choice;
    return true;
}

}  // namespace platform::qt
