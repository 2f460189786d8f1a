#include "ButtonsContract.h"
#include "platform/memory/MemoryControls.h"

namespace {

// The in-memory buttons, wired as the find dialog's handlers are: a user's click on the box
// or an option is the value it gives.
struct MemoryButtons : contract::ButtonsDriver {
    MemoryButtons() {
        command.onClick = [this] { ++commandClicks; };
        check.onClick = [this] { ++checkClicks; };
        up.onClick = [this] { ++upClicks; };
        down.onClick = [this] { ++downClicks; };
        up.group = {&up, &down};
        down.group = {&up, &down};
    }
    platform::CommandButton& Command() override { return command; }
    platform::CheckBox& Check() override { return check; }
    platform::OptionButton& Up() override { return up; }
    platform::OptionButton& Down() override { return down; }
    void ClickCommand() override { command.Click(); }
    void ClickCheck() override { check.SetValue(check.Value() == 0 ? 1 : 0); }
    void ClickDown() override { down.SetValue(true); }

    platform::memory::MemoryCommandButton command;
    platform::memory::MemoryCheckBox check;
    platform::memory::MemoryOptionButton up;
    platform::memory::MemoryOptionButton down;
};

TEST(ButtonsContract, Memory) {
    MemoryButtons buttons;
    contract::CheckButtonsSteps(buttons);
}

}  // namespace
