#pragma once

#include <cstdint>

#include "helpers/WINVERSION.h"
#include "platform/Clipboard.h"
#include "platform/KeySender.h"
#include "platform/Menu.h"
#include "platform/TextBox.h"
#include "platform/Window.h"

namespace edit {

// The main window's Edit menu "MnuPal", seen only as a popup on a right click on the note,
// and only on systems older than 3.5: later systems keep the text box's own context menu.
// Its items MnuItem(0) to MnuItem(8) carry no shortcut keys of their own.
class EditMenu {
public:
    enum Item : int {
        Undo = 0,
        Cut = 2,
        Copy = 3,
        Paste = 4,
        SelectAll = 6,
        Delete = 7,
        ClearClipboard = 8,
    };

    EditMenu(platform::Window& form, platform::TextBox& Texte1, platform::Clipboard& clipboard,
             platform::KeySender& keys, const WINVERSION& winVer);
    // The menu's click event points back at this object.
    EditMenu(const EditMenu&) = delete;
    EditMenu& operator=(const EditMenu&) = delete;

    // A mouse button went down on the note (2 is the right button). On an old system the
    // right button, whatever the modifiers, gives the note the focus and opens the menu at
    // the mouse; the chosen item's action runs.
    void Texte1_MouseDown(std::int16_t Button, std::int16_t Shift, double x, double y);
    // The menu opens: the items follow the selection, the clipboard and the note.
    void MnuPal_Click();
    // An item was chosen: its action runs. Separators and unknown indices do nothing.
    void MnuItem_Click(int index);

    const platform::Menu& MnuPal() const { return menu_; }

private:
    void Enable(Item item, bool enabled);

    platform::Window& form_;
    platform::TextBox& note_;
    platform::Clipboard& clipboard_;
    platform::KeySender& keys_;
    const WINVERSION& winVer_;
    platform::Menu menu_;
};

}  // namespace edit
