#pragma once

#include "platform/Clipboard.h"
#include "platform/TextBox.h"

namespace helpers {

// Selects the whole text and gives the box the focus; an empty box is left alone.
void EditSelectAll(platform::TextBox& box);

// Puts the clipboard's text in place of the selection (or at the caret); the box's change
// event marks the note as modified. Without text on the clipboard nothing happens.
void PasteClipboardText(const platform::Clipboard& clipboard, platform::TextBox& box);

}  // namespace helpers
