/*
 * Each edit operation first checks its precondition, a non-empty selection in the given box or
 * text on the clipboard, and only then sends the keystroke. The selection is read from the box
 * that is passed in, but the keys reach whichever box has the focus.
 */
#include "edit/EditRoutines.h"

namespace edit {

namespace {

void SendWhenSelected(const platform::TextBox& box, platform::KeySender& keys,
                      const platform::Text& keystroke) {
    if (box.SelLength() == 0) {
        return;
    }
    keys.Send(keystroke);
}

}  // namespace

void EditCut(const platform::TextBox& box, platform::KeySender& keys) {
    SendWhenSelected(box, keys, u"^X");
}

void EditCopy(const platform::TextBox& box, platform::KeySender& keys) {
    SendWhenSelected(box, keys, u"^C");
}

void EditDelete(const platform::TextBox& box, platform::KeySender& keys) {
    SendWhenSelected(box, keys, u"{DEL}");
}

void EditPaste(const platform::Clipboard& clipboard, platform::KeySender& keys) {
    if (!clipboard.HasText()) {
        return;
    }
    keys.Send(u"^V");
}

}  // namespace edit
