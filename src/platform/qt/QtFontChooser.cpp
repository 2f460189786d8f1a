#include "platform/qt/QtFontChooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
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

bool QtFontChooser::Choose(FontChoice& font, int flags) {
    QFont initial(ToQString(font.name));
    if (font.size > 0) {
        initial.setPointSizeF(font.size);
    }
    initial.setBold(font.bold);
    initial.setItalic(font.italic);
    QFontDialog dialog(initial, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if ((flags & kEffectsFlag) == 0) {
        HideFontEffects(dialog);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const QFont chosen = dialog.selectedFont();
    font = FontChoice{chosen.bold(), chosen.italic(), ToText(chosen.family()), chosen.pointSizeF()};
    return true;
}

}  // namespace platform::qt
