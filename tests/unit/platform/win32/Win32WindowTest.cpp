#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/win32/Win32Buttons.h"
#include "platform/win32/Win32TextBox.h"
#include "platform/win32/Win32Window.h"

namespace {

using platform::win32::Win32Window;

TEST(Win32Window, FrameInTwipsAndClientAreaInside) {
    Win32Window window(u"Papirel \u00E9t\u00E9");
    EXPECT_EQ(window.Caption(), u"Papirel \u00E9t\u00E9");
    window.SetCaption(u"Rechercher");
    EXPECT_EQ(window.Caption(), u"Rechercher");

    ASSERT_TRUE(window.Move(1500, 1200, 6000, 4500));
    const double left = window.Left();
    const double width = window.Width();
    EXPECT_GT(width, window.ScaleWidth()) << "the frame holds the client area";
    EXPECT_GT(window.Height(), window.ScaleHeight());
    EXPECT_GT(window.ScaleWidth(), 0);
    EXPECT_TRUE(window.SetTop(2400));
    EXPECT_EQ(window.Left(), left);
    EXPECT_EQ(window.Width(), width);
    EXPECT_FALSE(window.Move(0, 0, 6000, -1));
}

TEST(Win32Window, StatesOfAHiddenWindowWaitForItsShowing) {
    Win32Window window(u"Papirel");
    EXPECT_EQ(window.GetWindowState(), 0);
    EXPECT_FALSE(window.SetWindowState(3));
    EXPECT_TRUE(window.SetWindowState(2));
    EXPECT_EQ(window.GetWindowState(), 2);
    EXPECT_FALSE(::IsWindowVisible(window.Handle()));
    window.Show();
    EXPECT_TRUE(::IsWindowVisible(window.Handle()));
    EXPECT_TRUE(::IsZoomed(window.Handle()));
    EXPECT_TRUE(window.SetWindowState(0));
    EXPECT_EQ(window.GetWindowState(), 0);
    EXPECT_FALSE(::IsZoomed(window.Handle()));
    window.Unload();
    EXPECT_FALSE(::IsWindowVisible(window.Handle()));
}

// The topmost band shows a hidden window in the state it was given.
TEST(Win32Window, TopmostBandShowsTheStateGiven) {
    for (const bool topmost : {true, false}) {
        Win32Window window(u"Papirel");
        ASSERT_TRUE(window.SetWindowState(2));
        window.SetTopmostBand(topmost);
        EXPECT_TRUE(::IsWindowVisible(window.Handle()));
        EXPECT_TRUE(::IsZoomed(window.Handle())) << "band " << topmost;
        EXPECT_EQ(window.GetWindowState(), 2);
    }
}

// Made normal, a window minimised from maximised takes its normal frame, not the maximised.
TEST(Win32Window, NormalFromMinimisedFromMaximisedIsTheNormalFrame) {
    Win32Window window(u"Papirel");
    ASSERT_TRUE(window.Move(1500, 1500, 6840, 5190));
    window.Show();
    ::ShowWindow(window.Handle(), SW_MAXIMIZE);
    ::ShowWindow(window.Handle(), SW_MINIMIZE);
    ASSERT_EQ(window.GetWindowState(), 1);
    EXPECT_TRUE(window.SetWindowState(0));
    EXPECT_EQ(window.GetWindowState(), 0);
    EXPECT_FALSE(::IsZoomed(window.Handle()));
    EXPECT_EQ(window.Left(), 1500);
    EXPECT_EQ(window.Top(), 1500);
    EXPECT_EQ(window.Width(), 6840);
    EXPECT_EQ(window.Height(), 5190);
}

TEST(Win32Window, TopmostBandShowsTheWindowAndLeavesItsPlace) {
    Win32Window window(u"Papirel");
    ASSERT_TRUE(window.Move(1500, 1200, 6000, 4500));
    const double left = window.Left();
    const double top = window.Top();
    window.SetTopmostBand(true);
    EXPECT_TRUE(::IsWindowVisible(window.Handle()));
    EXPECT_NE(::GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    window.SetTopmostBand(false);
    EXPECT_EQ(::GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(window.Left(), left);
    EXPECT_EQ(window.Top(), top);
}

TEST(Win32Window, KnowsWhetherItsFocusedControlIsATextBox) {
    Win32Window window(u"Papirel");
    platform::win32::Win32TextBox note(window.Handle());
    platform::win32::Win32CommandButton button(window.Handle(), u"&Quitter");
    window.Show();
    note.SetFocus();
    EXPECT_TRUE(window.ActiveControlIsTextBox());
    ::SetFocus(button.Handle());
    EXPECT_FALSE(window.ActiveControlIsTextBox());
}

// What the timer that closes the modal window sees; a timer procedure takes no context.
struct ModalRun {
    HWND below = nullptr;
    HWND modal = nullptr;
    bool belowDisabled = false;
    bool belowEnabledWhenHidden = false;
};
ModalRun modalRun;

// A modal window returns once unloaded, the window below it disabled meanwhile; the close box
// unloads it too when nobody handles it. The window below takes input again before the modal
// one is hidden, so that the activation goes back to it and not to another program.
TEST(Win32Window, ShowModalReturnsOnceUnloaded) {
    Win32Window main(u"Papirel");
    main.Show();
    Win32Window dialog(u"Rechercher");
    modalRun = ModalRun{main.Handle(), dialog.Handle(), false, false};
    const platform::win32::Connection dialogMessageConnection =
        dialog.onMessage.Connect([](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
            if (message == WM_SHOWWINDOW && wParam == FALSE) {
                modalRun.belowEnabledWhenHidden = ::IsWindowEnabled(modalRun.below) != 0;
            }
            return false;
        });
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(nullptr, id);
        modalRun.belowDisabled = !::IsWindowEnabled(modalRun.below);
        ::PostMessageW(modalRun.modal, WM_CLOSE, 0, 0);
    });
    ASSERT_NE(timer, 0u);
    dialog.ShowModal();
    EXPECT_TRUE(modalRun.belowDisabled);
    EXPECT_TRUE(::IsWindowEnabled(main.Handle()));
    EXPECT_TRUE(modalRun.belowEnabledWhenHidden);
    EXPECT_FALSE(::IsWindowVisible(dialog.Handle()));
}

// Enter on the focused button of a modal window presses it, as Space does.
HWND enterTarget = nullptr;

TEST(Win32Window, EnterPressesTheFocusedButtonOfAModalWindow) {
    Win32Window dialog(u"A propos");
    platform::win32::Win32CommandButton first(dialog.Handle(), u"&Un");
    platform::win32::Win32CommandButton ok(dialog.Handle(), u"OK");
    ASSERT_TRUE(first.Move(120, 120, 1200, 375));
    ASSERT_TRUE(ok.Move(120, 600, 1200, 375));
    int pressed = 0;
    const platform::win32::Connection okClickConnection = ok.onClick.Connect([&] {
        ++pressed;
        dialog.Unload();
    });
    const platform::win32::Connection firstClickConnection =
        first.onClick.Connect([&] { dialog.Unload(); });
    enterTarget = ok.Handle();
    ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(nullptr, id);
        ::SetFocus(enterTarget);
        ::PostMessageW(enterTarget, WM_KEYDOWN, VK_RETURN, 1);
    });
    // Should Enter press nothing, the close box ends the test.
    ::SetTimer(dialog.Handle(), 1, 2000, [](HWND window, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(window, id);
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    });
    dialog.ShowModal();
    ::KillTimer(dialog.Handle(), 1);
    EXPECT_EQ(pressed, 1);
}

// Keys the timer presses in the open menu, as the user would.
std::vector<WPARAM> menuKeys;
HWND menuOwner = nullptr;

std::optional<int> PopupWithKeys(Win32Window& window, platform::Menu& menu,
                                 std::vector<WPARAM> keys) {
    menuKeys = std::move(keys);
    menuOwner = window.Handle();
    ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(nullptr, id);
        for (const WPARAM key : menuKeys) {
            ::PostMessageW(menuOwner, WM_KEYDOWN, key, 0);
        }
    });
    return window.PopupMenu(menu);
}

// The menu's own event runs first and may change the items; the separator is passed over, a
// disabled item cannot be chosen, and Escape closes the menu with no choice.
TEST(Win32Window, PopupMenuGivesTheChosenIndex) {
    Win32Window window(u"Papirel");
    window.Show();
    platform::Menu menu{u"Edition",
                        {{u"&Annuler", true}, {u"-", true}, {u"Co&uper", true}, {u"&Copier", true}},
                        nullptr};
    int opened = 0;
    menu.onClick = [&menu, &opened] {
        ++opened;
        menu.items[2].enabled = false;
    };
    EXPECT_EQ(PopupWithKeys(window, menu, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}), 3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PopupWithKeys(window, menu, {VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE}), std::nullopt);
    EXPECT_EQ(PopupWithKeys(window, menu, {VK_ESCAPE}), std::nullopt);
    EXPECT_EQ(opened, 3);
}

TEST(Win32Window, TakesAnotherWindowsIcon) {
    Win32Window source(u"Papirel");
    Win32Window target(u"A propos");
    const HICON icon = ::LoadIconW(nullptr, IDI_INFORMATION);
    ::SendMessageW(source.Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    target.SetIconFrom(source);
    EXPECT_EQ(::SendMessageW(target.Handle(), WM_GETICON, ICON_BIG, 0),
              reinterpret_cast<LRESULT>(icon));
}

}  // namespace
