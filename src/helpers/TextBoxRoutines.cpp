/*
 * Selects all or pastes in a text box, each returning at once when there is nothing to select or
 * paste.
 */
#include "helpers/TextBoxRoutines.h"

namespace helpers {

void EditSelectAll(platform::TextBox& box) {
    const std::int32_t length = box.TextLength();
    if (length == 0) {
        return;
    }
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(length);
}

void PasteClipboardText(const platform::Clipboard& clipboard, platform::TextBox& box) {
    if (!clipboard.HasText()) {
        return;
    }
    box.SetSelText(clipboard.GetText());
}

}  // namespace helpers
