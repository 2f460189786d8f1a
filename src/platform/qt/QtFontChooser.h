#pragma once

#include "platform/FontChooser.h"

class QFontDialog;

namespace platform::qt {

// Qt's own font dialog (never the desktop's, so that it speaks the program's language), modal
// over the active window. Underline, strike-out and colour are offered only when the flags ask
// for effects.
class QtFontChooser : public FontChooser {
public:
    static constexpr int kEffectsFlag = 0x100;

    bool Choose(FontChoice& font, int flags) override;
};

// Hides the dialog's effects group (underline and strike-out).
void HideFontEffects(QFontDialog& dialog);

}  // namespace platform::qt
