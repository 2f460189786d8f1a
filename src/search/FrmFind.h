#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/Control.h"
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
class FrmFind {
public:
    // `owner` is the main window, whose icon the dialog takes.
    FrmFind(FrmFindControls controls, const platform::Window& owner, SearchTarget target);

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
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
};

}  // namespace search
