#pragma once

#include <string>
#include <vector>

#include "Answers.h"
#include "platform/Control.h"

namespace contract {

// A command button, a check box and two options of one group, made as a window's builder
// makes them, with the click events counted as that builder hands them to the handlers: an
// option's click reaches its handler only when the option becomes the selected one.
struct ButtonsDriver {
    virtual ~ButtonsDriver() = default;
    virtual platform::CommandButton& Command() = 0;
    virtual platform::CheckBox& Check() = 0;
    virtual platform::OptionButton& Up() = 0;
    virtual platform::OptionButton& Down() = 0;
    // The user's click on each, as the mouse gives it.
    virtual void ClickCommand() = 0;
    virtual void ClickCheck() = 0;
    virtual void ClickDown() = 0;

    int commandClicks = 0;
    int checkClicks = 0;
    int upClicks = 0;
    int downClicks = 0;
};

// Each line is one answer; all answer yes on every platform.
inline std::vector<std::string> ButtonsSteps(ButtonsDriver& buttons) {
    Answers answers;
    const auto note = [&answers](const std::string& what, bool ok) { answers.Note(what, ok); };
    platform::CommandButton& command = buttons.Command();
    platform::CheckBox& check = buttons.Check();
    platform::OptionButton& up = buttons.Up();
    platform::OptionButton& down = buttons.Down();

    note("button starts enabled", command.Enabled());
    note("box starts unticked", check.Value() == 0);
    note("options start cleared", !up.Value() && !down.Value());
    note("nothing clicked at start",
         buttons.commandClicks + buttons.checkClicks + buttons.upClicks + buttons.downClicks == 0);

    buttons.ClickCommand();
    note("button clicked", buttons.commandClicks == 1);
    command.SetEnabled(false);
    note("button disabled", !command.Enabled());
    buttons.ClickCommand();
    note("disabled button no click", buttons.commandClicks == 1);
    command.SetEnabled(true);
    note("button enabled again", command.Enabled());

    // The find dialog ticks its box from the settings and counts on the click that follows.
    check.SetValue(1);
    note("tick set", check.Value() == 1);
    note("tick set raises a click", buttons.checkClicks == 1);
    check.SetValue(1);
    note("same tick no click", buttons.checkClicks == 1);
    check.SetValue(2);
    note("other non-zero ticks", check.Value() == 1 && buttons.checkClicks == 1);
    check.SetValue(0);
    note("tick cleared with a click", check.Value() == 0 && buttons.checkClicks == 2);
    buttons.ClickCheck();
    note("user ticks", check.Value() == 1 && buttons.checkClicks == 3);

    // The find dialog selects the stored direction and counts on its click.
    down.SetValue(true);
    note("option selected", down.Value() && !up.Value());
    note("selection raises its click", buttons.downClicks == 1 && buttons.upClicks == 0);
    up.SetValue(true);
    note("other option clears the first", up.Value() && !down.Value());
    note("only the selected one clicks", buttons.upClicks == 1 && buttons.downClicks == 1);
    up.SetValue(true);
    note("selected again no click", up.Value() && buttons.upClicks == 1);
    up.SetValue(false);
    note("group may have none", !up.Value() && !down.Value());
    note("clearing no click", buttons.upClicks == 1 && buttons.downClicks == 1);
    buttons.ClickDown();
    note("user selects", down.Value() && !up.Value() && buttons.downClicks == 2);
    note("box no option", check.Value() == 1 && buttons.checkClicks == 3);
    return answers.Lines();
}

inline void CheckButtonsSteps(ButtonsDriver& buttons) {
    ExpectAllYes(ButtonsSteps(buttons));
}

}  // namespace contract
