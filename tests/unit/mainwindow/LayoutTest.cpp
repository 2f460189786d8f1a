/*
 * Checks the main window's layout: LayoutControls fills the client area with the text box above a
 * bar 374 twips high and places the buttons on that bar, and Form_Resize lays everything out again
 * and may ask once more for the window to stay on top.
 */
#include <gtest/gtest.h>

#include "support/MainWindowFixture.h"

namespace {

class LayoutTest : public testing::Test, protected testsupport::MainWindowFixture {};

TEST_F(LayoutTest, TextBoxFillsTheClientAreaAboveTheBar) {
    form.SetClientSize(6720, 4785);
    feuille1.LayoutControls();
    EXPECT_EQ(note.Left(), 0);
    EXPECT_EQ(note.Top(), 0);
    EXPECT_EQ(note.Width(), 6720);
    // 4785 - 374: the bar's height comes off the client height, and the bar starts where the text
    // box ends.
    EXPECT_EQ(note.Height(), 4411);
    EXPECT_EQ(bar.Top(), 4411);
    EXPECT_EQ(bar.Width(), 6720);
    EXPECT_EQ(bar.Height(), 374);
    // (6720 - 1215) / 2 = 2752 with the fraction dropped: the quit button, 1215 wide, is centred
    // on the bar.
    EXPECT_EQ(quit.Left(), 2752);
    EXPECT_EQ(quit.Top(), 37);
    EXPECT_EQ(copyright.Top(), 37);
    EXPECT_EQ(copyright.Left(), 6720 - 30 - 300 - 100);
}

TEST_F(LayoutTest, WideningKeepsTheCopyrightButtonAHundredTwipsInside) {
    form.SetClientSize(9000, 4785);
    feuille1.LayoutControls();
    EXPECT_EQ(copyright.Left() + copyright.Width(), bar.ScaleWidth() - 100);
    EXPECT_EQ(quit.Left(), (9000 - 1215) / 2);
}

// A client 200 high cannot hold the 374-high bar, so the text box keeps its last size and the bar
// its last top, while widths still follow the new 5000.
TEST_F(LayoutTest, ClientLowerThanTheBarKeepsTheTextBoxButPlacesTheBar) {
    form.SetClientSize(6720, 4785);
    feuille1.LayoutControls();
    form.SetClientSize(5000, 200);
    feuille1.LayoutControls();
    EXPECT_EQ(note.Width(), 6720);
    EXPECT_EQ(note.Height(), 4411);
    EXPECT_EQ(bar.Top(), 4411);
    EXPECT_EQ(bar.Width(), 5000);
    EXPECT_EQ(quit.Left(), 1892);  // 3785 \\ 2
}

struct ResizeCase {
    std::int16_t alwaysOnTop;
    std::int16_t windowState;
    bool topmostCalled;
};

class ResizeTest : public testing::TestWithParam<ResizeCase>,
                   protected testsupport::MainWindowFixture {};

// Per the cases below, any nonzero AlwaysOnTop (-1, 1, -2) asks for topmost once unless
// windowState is 1, and zero never does; the text box is resized in every case.
TEST_P(ResizeTest, TopmostAgainUnlessMinimisedOrOff) {
    state.Global.AlwaysOnTop = GetParam().alwaysOnTop;
    form.SetWindowState(GetParam().windowState);
    feuille1.Form_Resize();
    EXPECT_EQ(form.bandCalls,
              GetParam().topmostCalled ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(note.Height(), form.ScaleHeight() - 374);
}

INSTANTIATE_TEST_SUITE_P(States, ResizeTest,
                         testing::Values(ResizeCase{-1, 0, true}, ResizeCase{-1, 2, true},
                                         ResizeCase{-1, 1, false}, ResizeCase{0, 0, false},
                                         ResizeCase{0, 1, false}, ResizeCase{1, 0, true},
                                         ResizeCase{-2, 2, true}));

}  // namespace
