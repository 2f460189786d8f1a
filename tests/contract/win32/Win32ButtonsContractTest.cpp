#include <windows.h>

#include <vector>

#include "ButtonsContract.h"
#include "platform/win32/TestHost.h"
#include "platform/win32/Win32Buttons.h"

namespace {

// The system's buttons in one parent, wired as the find dialog's builder wires them; a click
// is the mouse's, pressed and released over the button, which needs a size for that.
struct Win32Buttons : contract::ButtonsDriver {
    Win32Buttons() {
        connections.push_back(command.onClick.Connect([this] { ++commandClicks; }));
        connections.push_back(check.onClick.Connect([this] { ++checkClicks; }));
        connections.push_back(up.onClick.Connect([this] { upClicks += up.Value() ? 1 : 0; }));
        connections.push_back(down.onClick.Connect([this] { downClicks += down.Value() ? 1 : 0; }));
    }
    platform::CommandButton& Command() override { return command; }
    platform::CheckBox& Check() override { return check; }
    platform::OptionButton& Up() override { return up; }
    platform::OptionButton& Down() override { return down; }
    void ClickCommand() override { Click(command); }
    void ClickCheck() override { Click(check); }
    void ClickDown() override { Click(down); }

    static void Click(platform::win32::Win32Control& button) {
        button.Move(0, 0, 1200, 360);
        ::SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    }

    // Goes after the buttons, its children.
    struct Host {
        ~Host() { ::DestroyWindow(handle); }
        HWND handle = testsupport::MakeHost();
    } host;
    platform::win32::Win32CommandButton command{host.handle, u"&Quitter"};
    platform::win32::Win32CheckBox check{host.handle, u"Respecter la casse"};
    platform::win32::Win32OptionButton up{host.handle, u"&Haut"};
    platform::win32::Win32OptionButton down{host.handle, u"&Bas"};
    std::vector<platform::win32::Connection> connections;
};

TEST(ButtonsContract, Win32) {
    Win32Buttons buttons;
    contract::CheckButtonsSteps(buttons);
}

}  // namespace
