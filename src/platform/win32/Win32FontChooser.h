#pragma once

#include "platform/FontChooser.h"

namespace platform::win32 {

// The system's common font dialog, modal over the active window. The flags are the dialog's
// own: screen fonts, printer fonts, only fonts and styles that exist; effects (underline,
// strike-out, colour) are shown only when asked for with their own flag.
class Win32FontChooser : public FontChooser {
public:
    bool Choose(FontChoice& font, int flags) override;
};

}  // namespace platform::win32
