#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "helpers/WithinReach.h"
#include "platform/Application.h"
#include "platform/Place.h"
#include "platform/Window.h"

namespace contract {

// What every platform's screens and windows answer alike, on a test display whose primary
// screen stands at the origin: work areas in whole twips, the primary one first and on the
// primary screen; a window inside it left where it is, one far beyond every screen brought
// whole into it at its own size, a maximised one too, keeping its state. `window` is hidden,
// of a size smaller than the screen.
inline void CheckScreens(const platform::Screen& screen, platform::Window& window) {
    const std::vector<platform::Place> areas = screen.WorkAreas(window);
    ASSERT_FALSE(areas.empty());
    for (const platform::Place& area : areas) {
        EXPECT_GT(area.width, 0);
        EXPECT_GT(area.height, 0);
        EXPECT_EQ(area.left, std::round(area.left));
        EXPECT_EQ(area.width, std::round(area.width));
    }
    const platform::Place& primary = areas.front();
    EXPECT_GE(primary.left, 0);
    EXPECT_GE(primary.top, 0);
    EXPECT_LE(primary.left + primary.width, screen.Width());
    EXPECT_LE(primary.top + primary.height, screen.Height());

    const double width = std::round(primary.width / 2);
    const double height = std::round(primary.height / 2);
    ASSERT_TRUE(window.Move(primary.left + 600, primary.top + 450, width, height));
    const platform::Place inside{window.Left(), window.Top(), window.Width(), window.Height()};
    EXPECT_FALSE(helpers::KeepWithinReach(screen, window));
    EXPECT_EQ(window.Left(), inside.left);
    EXPECT_EQ(window.Top(), inside.top);

    const auto bringBack = [&](std::int16_t state) {
        ASSERT_TRUE(
            window.Move(primary.left + primary.width * 4, primary.top + 450, width, height));
        ASSERT_TRUE(window.SetWindowState(state));
        EXPECT_TRUE(helpers::KeepWithinReach(screen, window));
        EXPECT_EQ(window.GetWindowState(), state);
        EXPECT_EQ(window.Left(), primary.left + primary.width - inside.width);
        EXPECT_EQ(window.Top(), inside.top);
        EXPECT_EQ(window.Width(), inside.width);
        EXPECT_EQ(window.Height(), inside.height);
        ASSERT_TRUE(window.SetWindowState(0));
    };
    bringBack(0);
    bringBack(2);
}

}  // namespace contract
