#pragma once

#include <cstdint>

#include "commands/CommandTarget.h"
#include "platform/TextBox.h"

// The commands that change how the note looks, never what it says: none of them marks the
// note as modified. The appearance variables keep what is saved at exit.
namespace commands {

// The flags the font chooser is opened with: screen fonts (1), printer fonts (2), and only
// fonts and styles that exist (65536); no effects such as underline, strike-out or colour.
inline constexpr int kFontChooserFlags = 1 + 2 + 65536;

// The palette index after `index`: 0 follows 15. An index that a hand-edited settings file
// put below the palette starts again at 0 too, so that every step shows a colour.
std::int16_t NextPaletteIndex(std::int16_t index);

// F4 and F5: the next palette colour for the background or the text.
void NextBackColor(const CommandTarget& target);
void NextTextColor(const CommandTarget& target);

// F6 and F7: switch the flag to its complement and the box's style with it; a style that the
// font cannot take leaves both as they were.
void SwitchBold(const CommandTarget& target);
void SwitchItalic(const CommandTarget& target);

// F8 and F9: one point smaller or larger; a size the box refuses leaves the requested size
// and the box as they were. The box is redrawn in every case.
void StepFontSize(platform::TextBox& note, std::int16_t& fontSizePt, int step);
void FontSmaller(const CommandTarget& target);
void FontLarger(const CommandTarget& target);

// F11: the font chooser, started from the box's font, with the window out of the topmost
// band while it is open. A cancel leaves the font as it was.
void ChooseFont(const CommandTarget& target);

}  // namespace commands
