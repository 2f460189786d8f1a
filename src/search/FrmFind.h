#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/Control.h"
#include "platform/Keystrokes.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "search/FindNext.h"

namespace search {

// The controls of the find dialog, whatever toolkit built them. optDirection is the option
// array: index 0 searches up, index 1 down.
struct FrmFindControls {
    platform::Window& form;
    platform::TextBox& Text1;
    platform::CommandButton& cmdFind;
    platform::CommandButton& cmdcancel;
    platform::CheckBox& chkCase;
    std::array<std::reference_wrapper<platform::OptionButton>, 2> optDirection;
    platform::Control& Label1;
    platform::Control& Frame1;
};

// The find dialog's behaviour: its event handlers. The toolkit's adapter calls them; they
// keep the search state of Module1 and start search steps on the main window's text box.
// The adapter hands on every activation, every request to close and every Enter or Esc that
// no button took; what comes of them is decided here.
class FrmFind {
public:
    // `owner` is the main window, whose icon the dialog takes.
    FrmFind(FrmFindControls controls, const platform::Window& owner, SearchTarget target);

    void Form_Load();
    // The first activation puts the focus in the search box and selects its text; later ones
    // leave the focus and selection where the user left them.
    void Form_Activate();
    // Runs once however the dialog closes (Annuler, Esc, the close box), while it still stands
    // where the user left it, so that its place is remembered.
    void Form_Unload();
    // Enter or Esc pressed away from the buttons (a focused button takes them itself): Enter
    // searches when Chercher may, Esc is Annuler. True when the key was taken, as Enter and Esc
    // always are.
    bool Form_DialogKey(platform::NamedKey key);
    void Text1_Change();
    void cmdFind_Click();
    void cmdCancel_Click();
    void chkCase_Click();
    void optDirection_Click(std::int16_t index);

    const FrmFindControls& Controls() const { return controls_; }

private:
    void RememberPlacement();

    FrmFindControls controls_;
    const platform::Window& owner_;
    SearchTarget target_;
    bool activated_ = false;
    bool unloaded_ = false;
};

}  // namespace search
