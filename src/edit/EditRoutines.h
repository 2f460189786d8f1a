#pragma once

#include "platform/Clipboard.h"
#include "platform/KeySender.h"
#include "platform/TextBox.h"

// The edit operations of the general module. Each sends the keystroke that the focused text
// box handles after the current event, as if the user had typed it, and sends nothing when
// there is nothing to act on. None of them moves the focus.
namespace edit {

// Ctrl+X when something is selected.
void EditCut(const platform::TextBox& box, platform::KeySender& keys);
// Ctrl+C when something is selected.
void EditCopy(const platform::TextBox& box, platform::KeySender& keys);
// Del when something is selected.
void EditDelete(const platform::TextBox& box, platform::KeySender& keys);
// Ctrl+V when the clipboard holds text; the box that receives it is the focused one.
void EditPaste(const platform::Clipboard& clipboard, platform::KeySender& keys);

}  // namespace edit
