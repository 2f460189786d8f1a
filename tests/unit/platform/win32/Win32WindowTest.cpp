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
};
ModalRun modalRun;

// A modal window returns once unloaded, the window below it disabled meanwhile; the close box
// unloads it too when nobody handles it.
TEST(Win32Window, ShowModalReturnsOnceUnloaded) {
    Win32Window main(u"Papirel");
    main.Show();
    Win32Window dialog(u"Rechercher");
    modalRun = ModalRun{main.Handle(), dialog.Handle(), false};
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(nullptr, id);
        modalRun.belowDisabled = !::IsWindowEnabled(modalRun.below);
        ::PostMessageW(modalRun.modal, WM_CLOSE, 0, 0);
    });
    ASSERT_NE(timer, 0u);
    dialog.ShowModal();
    EXPECT_TRUE(modalRun.belowDisabled);
    EXPECT_TRUE(::IsWindowEnabled(main.Handle()));
    EXPECT_FALSE(::IsWindowVisible(dialog.Handle()));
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
