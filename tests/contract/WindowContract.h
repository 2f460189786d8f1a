#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace contract {

// One behaviour that every platform's window shows alike, checked on a fresh hidden window.
struct WindowRow {
    std::string name;
    std::function<void(platform::Window&)> check;
};

inline void ExpectFrame(const platform::Window& window, double left, double top, double width,
                        double height) {
    EXPECT_EQ(window.Left(), left);
    EXPECT_EQ(window.Top(), top);
    EXPECT_EQ(window.Width(), width);
    EXPECT_EQ(window.Height(), height);
}

inline constexpr auto kNormal = static_cast<std::int16_t>(platform::WindowState::Normal);
inline constexpr auto kMinimized = static_cast<std::int16_t>(platform::WindowState::Minimized);
inline constexpr auto kMaximized = static_cast<std::int16_t>(platform::WindowState::Maximized);

// What the main window's start-up and shutdown rely on from the platform's windows.
inline std::vector<WindowRow> WindowRows() {
    return {
        // A place read from the settings file is written back as read, though its twips fall
        // between two pixels, so that an untouched run changes nothing.
        {"a place set reads back to the twip",
         [](platform::Window& window) {
             ASSERT_TRUE(window.Move(1000, 1010, 6850, 5200));
             ExpectFrame(window, 1000, 1010, 6850, 5200);
             ASSERT_TRUE(window.SetTop(1505));
             ExpectFrame(window, 1000, 1505, 6850, 5200);
         }},
        // Start-up gives the stored state to the hidden window, then shows it in or out of the
        // topmost band.
        {"the topmost band shows the state given",
         [](platform::Window& window) {
             ASSERT_TRUE(window.SetWindowState(kMaximized));
             window.SetTopmostBand(true);
             EXPECT_EQ(window.GetWindowState(), kMaximized);
         }},
        {"showing shows the state given",
         [](platform::Window& window) {
             ASSERT_TRUE(window.SetWindowState(kMaximized));
             window.Show();
             EXPECT_EQ(window.GetWindowState(), kMaximized);
         }},
        // Shutdown makes a minimised window normal before it reads the frame to store: the
        // normal frame, even when it was maximised before it was minimised.
        {"normal from minimised from maximised is the normal frame",
         [](platform::Window& window) {
             ASSERT_TRUE(window.Move(1500, 1500, 6840, 5190));
             window.Show();
             ASSERT_TRUE(window.SetWindowState(kMaximized));
             ASSERT_TRUE(window.SetWindowState(kMinimized));
             EXPECT_EQ(window.GetWindowState(), kMinimized);
             ASSERT_TRUE(window.SetWindowState(kNormal));
             EXPECT_EQ(window.GetWindowState(), kNormal);
             ExpectFrame(window, 1500, 1500, 6840, 5190);
         }},
    };
}

// Runs every row on a fresh window from `makeWindow`.
inline void CheckWindowRows(const std::function<std::unique_ptr<platform::Window>()>& makeWindow) {
    for (const WindowRow& row : WindowRows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<platform::Window> window = makeWindow();
        row.check(*window);
    }
}

}  // namespace contract
