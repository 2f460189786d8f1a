#pragma once

#include "platform/Text.h"

namespace platform {

struct FontChoice {
    bool bold = false;
    bool italic = false;
    Text name;
    double size = 0;  // points, fractions allowed
};

// The font chooser. Flags use the published values: 1 screen fonts, 2 printer fonts,
// 65536 only fonts and styles that exist.
class FontChooser {
public:
    virtual ~FontChooser() = default;
    // Shows the chooser modally, starting from `font`. Returns false when the user cancelled,
    // leaving `font` untouched; otherwise `font` holds the choice.
    virtual bool Choose(FontChoice& font, int flags) = 0;
};

}  // namespace platform
