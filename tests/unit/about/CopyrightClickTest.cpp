#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/Credit.h"
#include "support/MainWindowFixture.h"

namespace {

using testsupport::MemoryAboutBox;

class CopyrightClick : public testing::Test, protected testsupport::MainWindowFixture {};

TEST_F(CopyrightClick, OpensALoadedBoxCentredOverTheMainWindowUntilOk) {
    int opened = 0;
    // The second position has a negative left and a fractional top, so the centring sum must keep
    // both; for a box 3000 wide the left would be -500 + (6840 - 3000) / 2 = 1420.
    for (const auto& [left, top] : {std::pair{1000.0, 2000.0}, std::pair{-500.0, 7000.5}}) {
        form.Move(left, top, 6840, 5190);
        aboutBoxes.whileOpen = [&](MemoryAboutBox& box) {
            ++opened;
            EXPECT_TRUE(box.form.visible);
            EXPECT_EQ(box.label.Caption(), helpers::BuildCredit() + u" - septembre 2013");
            EXPECT_EQ(box.form.iconSource, &form);
            EXPECT_EQ(box.form.Left(), left + (6840 - box.form.Width()) / 2);
            EXPECT_EQ(box.form.Top(), top + (5190 - box.form.Height()) / 2);
            // Clicking OK inside the callback closes the box before Commande_Copyright_Click
            // returns, and loaded turning false shows the box was unloaded, not just hidden.
            box.ok.Click();
            EXPECT_FALSE(box.form.loaded);
        };
        feuille1.Commande_Copyright_Click();
    }
    EXPECT_EQ(opened, 2);
    // created counts the factory's builds, so two means each click made a new box instead of
    // showing the first one again.
    EXPECT_EQ(aboutBoxes.created, 2);
}

// One AlwaysOnTop value with the band calls expected while the box is open and in total after it
// closes; true asks for the topmost band and false leaves it.
struct TopmostCase {
    std::string name;
    std::int16_t alwaysOnTop;
    std::vector<bool> whileOpen;
    std::vector<bool> afterwards;
};

class CopyrightTopmost : public testing::TestWithParam<TopmostCase>,
                         protected testsupport::MainWindowFixture {};

TEST_P(CopyrightTopmost, MainWindowLeavesTheBandOnlyWhileTheBoxIsOpen) {
    state.Global.AlwaysOnTop = GetParam().alwaysOnTop;
    std::vector<bool> seenWhileOpen;
    aboutBoxes.whileOpen = [&](MemoryAboutBox&) { seenWhileOpen = form.bandCalls; };
    feuille1.Commande_Copyright_Click();
    EXPECT_EQ(seenWhileOpen, GetParam().whileOpen);
    EXPECT_EQ(form.bandCalls, GetParam().afterwards);
}

// Off makes no band call at all; -1 and 1 both leave the band while the box is open and return
// afterwards, so any non-zero value counts as on.
INSTANTIATE_TEST_SUITE_P(Modes, CopyrightTopmost,
                         testing::Values(TopmostCase{"Off", 0, {}, {}},
                                         TopmostCase{"On", -1, {false}, {false, true}},
                                         TopmostCase{"AnyNonZero", 1, {false}, {false, true}}),
                         [](const auto& info) { return info.param.name; });

// The user closes the box with the close box while the mode is switched off by another
// window's command in between: each switch reads the mode afresh.
TEST_F(CopyrightTopmost, ReadsTheModeAfreshForEachSwitch) {
    state.Global.AlwaysOnTop = -1;
    aboutBoxes.whileOpen = [&](MemoryAboutBox& box) {
        state.Global.AlwaysOnTop = 0;
        box.form.Unload();
    };
    feuille1.Commande_Copyright_Click();
    // Only the leaving call is recorded: the mode read after the box closes is 0, so no return to
    // the band follows.
    EXPECT_EQ(form.bandCalls, std::vector<bool>{false});
}

}  // namespace
