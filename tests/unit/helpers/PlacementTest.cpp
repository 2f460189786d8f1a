/*
 * Checks the centring helpers against memory windows and controls. Window centring halves the free
 * space as a real number, so a half unit can remain; control centring halves it as a whole number
 * cut toward zero; a centring on one axis leaves the other coordinate as it was. None of them
 * clamps a result to the screen or the container.
 */
#include <gtest/gtest.h>

#include "helpers/Placement.h"
#include "platform/memory/MemoryControls.h"
#include "platform/memory/MemoryServices.h"

namespace {

using platform::memory::MemoryContainer;
using platform::memory::MemoryControl;
using platform::memory::MemoryScreen;
using platform::memory::MemoryWindow;

TEST(Placement, CenterOnScreenHalvesAsRealNumbers) {
    MemoryScreen screen;
    MemoryWindow window;
    // From these results the memory screen is 15360 by 11520: (15360 - 6840) / 2 = 4260 and (11520
    // - 5190) / 2 = 3165.
    window.Move(0, 0, 6840, 5190);
    helpers::CenterOnScreen(screen, window);
    EXPECT_EQ(window.Left(), 4260);
    EXPECT_EQ(window.Top(), 3165);

    window.Move(0, 0, 6841, 20000);  // larger than the screen: no clamping
    helpers::CenterOnScreen(screen, window);
    // (15360 - 6841) / 2 = 4259.5 and (11520 - 20000) / 2 = -4240.
    EXPECT_EQ(window.Left(), 4259.5);
    EXPECT_EQ(window.Top(), -4240);
}

TEST(Placement, CenterOverFormUsesTheReferencePosition) {
    MemoryWindow reference;
    reference.Move(1000, 500, 6840, 5190);
    MemoryWindow dialog;
    dialog.Move(0, 0, 4950, 1800);
    // Offsets come from the reference window's own position: 1000 + (6840 - 4950) / 2 = 1945, and
    // the top is 500 + 1695.
    helpers::CenterOverForm(reference, dialog);
    EXPECT_EQ(dialog.Left(), 1945);
    EXPECT_EQ(dialog.Top(), 500 + (5190 - 1800) / 2.0);
}

TEST(Placement, ControlCentringHalvesAsWholeNumbers) {
    MemoryContainer bar(0, 0, 6135, 374);
    MemoryControl button(0, 0, 1215, 300);
    // (6135 - 1215) halves to 2460 and (374 - 300) to 37, both as whole numbers.
    helpers::CenterInContainer(bar, button);
    EXPECT_EQ(button.Left(), 2460);
    EXPECT_EQ(button.Top(), 37);

    MemoryControl copyright(0, 0, 300, 300);
    // Only the top moves; the left stays at 0.
    helpers::CenterVertically(bar, copyright);
    EXPECT_EQ(copyright.Top(), 37);
    EXPECT_EQ(copyright.Left(), 0);
}

TEST(Placement, CenterHorizontallyUsesTheClientWidth) {
    MemoryWindow about;
    about.SetClientSize(4140, 1200);
    MemoryControl panel(240, 120, 3555, 495);
    // The client width, not the outer width, is used: 4140 - 3555 = 585, which halves to 292; the
    // top stays at 120.
    helpers::CenterHorizontally(about, panel);
    EXPECT_EQ(panel.Left(), 292);
    EXPECT_EQ(panel.Top(), 120);

    MemoryControl wide(0, 0, 4147, 10);  // a control wider than the window: -7 \ 2 = -3
    helpers::CenterHorizontally(about, wide);
    EXPECT_EQ(wide.Left(), -3);
}

}  // namespace
