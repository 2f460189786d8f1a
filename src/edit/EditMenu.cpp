#include "edit/EditMenu.h"

#include "edit/EditRoutines.h"
#include "helpers/Flags.h"
#include "helpers/TextBoxRoutines.h"

namespace edit {

namespace {

constexpr std::int16_t kRightButton = 2;

platform::Menu BuildMnuPal() {
    return platform::Menu{u"&Edition",
                          {
                              {u"&Annuler"},
                              {u"-"},
                              {u"&Couper"},
                              {u"Cop&ier"},
                              {u"C&oller"},
                              {u"-"},
                              {u"&Tout sélectionner"},
                              {u"&Supprimer"},
                              {u"Vide&r Presse-papiers"},
                          },
                          {}};
}

}  // namespace

EditMenu::EditMenu(platform::Window& form, platform::TextBox& Texte1,
                   platform::Clipboard& clipboard, platform::KeySender& keys,
                   const WINVERSION& winVer)
    : form_(form),
      note_(Texte1),
      clipboard_(clipboard),
      keys_(keys),
      winVer_(winVer),
      menu_(BuildMnuPal()) {
    menu_.onClick = [this] { MnuPal_Click(); };
}

// The modifiers and the position do not matter: only the right button on an old system opens
// the menu, and OldWindows holds -1 or 0, so the test is the bitwise and of the two.
void EditMenu::Texte1_MouseDown(std::int16_t Button, std::int16_t /*Shift*/, double /*x*/,
                                double /*y*/) {
    const std::int16_t rightButton = helpers::AsFlag(Button == kRightButton);
    if ((winVer_.OldWindows & rightButton) == 0) {
        return;
    }
    note_.SetFocus();
    if (const auto chosen = form_.PopupMenu(menu_)) {
        MnuItem_Click(*chosen);
    }
}

// "&Annuler" is never touched: it stays enabled whether or not there is anything to undo.
void EditMenu::MnuPal_Click() {
    Enable(Cut, note_.SelLength() != 0);
    Enable(Copy, note_.SelLength() != 0);
    Enable(Paste, clipboard_.HasText());
    Enable(SelectAll, note_.TextLength() != 0);
    Enable(Delete, note_.SelLength() != 0);
    Enable(ClearClipboard, clipboard_.HasText());
}

void EditMenu::MnuItem_Click(int index) {
    switch (index) {
        case Undo:
            keys_.Send(u"^z");
            break;
        case Cut:
            EditCut(note_, keys_);
            break;
        case Copy:
            EditCopy(note_, keys_);
            break;
        case Paste:
            EditPaste(clipboard_, keys_);
            break;
        case SelectAll:
            helpers::EditSelectAll(note_);
            break;
        case Delete:
            EditDelete(note_, keys_);
            break;
        case ClearClipboard:
            // Tested again at the click: only a clipboard that holds text is emptied.
            if (clipboard_.HasText()) {
                clipboard_.Clear();
            }
            break;
        default:
            break;
    }
}

void EditMenu::Enable(Item item, bool enabled) {
    menu_.items[static_cast<std::size_t>(item)].enabled = enabled;
}

}  // namespace edit
