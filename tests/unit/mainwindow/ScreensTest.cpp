/*
 * Checks where the main window opens and where it is moved when the set of screens changes, using
 * work areas each test sets on the platform. A case writes a settings file with a frame and a
 * window state through StartFrom, starts the program and compares the form's frame. After Quit it
 * reads the five frame keys back through Stored and compares them with Frame built from the
 * expected place. The table-driven cases cover start-up; the plain tests change
 * platform.screen.workAreas after start and call Form_ScreensChanged, or Form_Resize once a
 * minimised window is restored.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "support/ScreenLayouts.h"

namespace {

using platform::Place;

using namespace testsupport::screens;

// The main window, which refuses to be moved while minimised or maximised as the toolkit's
// windows do, started from the settings a test writes.
class Screens : public testing::Test, protected testsupport::MainWindowFixture {
protected:
    // Moves asked while minimised or maximised are dropped, so the frame checks show whether the
    // logic placed the window while it was normal.
    Screens() { form.placedOnlyWhenNormal = true; }

    // Writes the five frame keys and TJV=0 as the only settings, each number cut to whole twips by
    // Number, then starts; the work areas must already be set, as the opening place depends on
    // them.
    void StartFrom(const Place& frame, int state) {
        platform.files.files[kIniPath] =
            "[fiche]\r\nFiche_top=" + Number(frame.top) + "\r\nFiche_Left=" + Number(frame.left) +
            "\r\nFiche_width=" + Number(frame.width) + "\r\nFiche_Height=" + Number(frame.height) +
            "\r\nFiche_State=" + std::to_string(state) + "\r\nTJV=0\r\n";
        Start();
    }

    // The frame and state as the settings file holds them after the program ended.
    std::string Stored() const {
        // Looks for each key just after a line break, so a key matches only at the start of a
        // line; the slice from past that break to the next one keeps key, value and \r\n, the
        // shape Frame builds.
        const std::string ini = File(kIniPath);
        std::string stored;
        for (const char* key :
             {"Fiche_top=", "Fiche_Left=", "Fiche_width=", "Fiche_Height=", "Fiche_State="}) {
            const auto start = ini.find(std::string("\n") + key);
            const auto end = ini.find('\n', start + 1);
            // A missing key adds "no <key>" instead, so the comparison with Frame names the key
            // that was lost; for npos the slice is never taken.
            stored += start == std::string::npos ? std::string("no ") + key + "\r\n"
                                                 : ini.substr(start + 1, end - start);
        }
        return stored;
    }

    // Casts to long, so a fractional count such as 3015.9 becomes 3015.
    static std::string Number(double twips) { return std::to_string(static_cast<long>(twips)); }

    // Builds the keys in the order Stored reads them, so the two strings match only when every
    // value and the order agree.
    static std::string Frame(const Place& frame, int state) {
        return "Fiche_top=" + Number(frame.top) + "\r\nFiche_Left=" + Number(frame.left) +
               "\r\nFiche_width=" + Number(frame.width) +
               "\r\nFiche_Height=" + Number(frame.height) +
               "\r\nFiche_State=" + std::to_string(state) + "\r\n";
    }

    // Compares each edge by itself so a failure names the edge that differs.
    void ExpectFrame(const Place& expected) const {
        EXPECT_EQ(form.Left(), expected.left);
        EXPECT_EQ(form.Top(), expected.top);
        EXPECT_EQ(form.Width(), expected.width);
        EXPECT_EQ(form.Height(), expected.height);
    }
};

struct StartCase {
    const char* name;
    std::vector<Place> workAreas;
    Place stored;
    int state;
    // Where the window opens and what the next settings file holds.
    Place opened;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.name;
}

class StartOnScreens : public Screens, public testing::WithParamInterface<StartCase> {};

// Start and the store at the end are checked together: the place the window opens is the place the
// next settings file gets, and for state 1 or 2 that is the normal frame.
TEST_P(StartOnScreens, OpensWithinReachAndStoresThatPlace) {
    const StartCase& c = GetParam();
    platform.screen.workAreas = c.workAreas;
    StartFrom(c.stored, c.state);
    ExpectFrame(c.opened);
    EXPECT_EQ(form.GetWindowState(), c.state) << "the stored state comes back";
    EXPECT_TRUE(form.visible);
    Quit();
    EXPECT_EQ(Stored(), Frame(c.opened, c.state));
}

// Frames already on a screen keep their numbers; others are pulled back to lie whole on one. A
// left of 60000 on the primary gives 15360 - 6840 = 8520, a left of 30600 past the right-hand
// screen gives 23880, whose right edge is 30720, and a top of -8000 on the primary alone gives 0.
// A frame larger than every screen takes the primary's whole frame, {0, 0, 15360, 11520}, even
// with the right-hand screen present.
INSTANTIATE_TEST_SUITE_P(Table, StartOnScreens,
                         testing::Values(StartCase{"OnTheOnlyScreenStaysToTheTwip",
                                                   {kPrimary},
                                                   {3015, 2970, 6840, 5190},
                                                   0,
                                                   {3015, 2970, 6840, 5190}},
                                         StartCase{"BeyondTheOnlyScreen",
                                                   {kPrimary},
                                                   {60000, 2970, 6840, 5190},
                                                   0,
                                                   {8520, 2970, 6840, 5190}},
                                         StartCase{"OnTheRightHandOfTwoScreens",
                                                   {kPrimary, kRightOfPrimary},
                                                   {18000, 1500, 6840, 5190},
                                                   0,
                                                   {18000, 1500, 6840, 5190}},
                                         StartCase{"JustBeyondTheRightHandScreen",
                                                   {kPrimary, kRightOfPrimary},
                                                   {30600, 1500, 6840, 5190},
                                                   0,
                                                   {23880, 1500, 6840, 5190}},
                                         StartCase{"OnTheUpperOfTwoScreens",
                                                   {kPrimary, kAbovePrimary},
                                                   {3000, -8000, 6840, 5190},
                                                   0,
                                                   {3000, -8000, 6840, 5190}},
                                         StartCase{"BelowTheOnlyScreenOnceTheUpperIsGone",
                                                   {kPrimary},
                                                   {3000, -8000, 6840, 5190},
                                                   0,
                                                   {3000, 0, 6840, 5190}},
                                         StartCase{"OnAScreenLeftOfTheOrigin",
                                                   {kPrimary, kLeftOfPrimary},
                                                   {-10000, 1500, 6840, 5190},
                                                   0,
                                                   {-10000, 1500, 6840, 5190}},
                                         StartCase{"MostlyOffAScreenLeftOfTheOrigin",
                                                   {kPrimary, kLeftOfPrimary},
                                                   {-20000, 1500, 6840, 5190},
                                                   0,
                                                   {-15360, 1500, 6840, 5190}},
                                         StartCase{"RightHandScreenRemoved",
                                                   {kPrimary},
                                                   {18000, 1500, 6840, 5190},
                                                   0,
                                                   {8520, 1500, 6840, 5190}},
                                         StartCase{"LargerThanEveryScreen",
                                                   {kPrimary, kRightOfPrimary},
                                                   {-5000, -5000, 40000, 15000},
                                                   0,
                                                   {0, 0, 15360, 11520}},
                                         StartCase{"MaximisedBeyondTheScreen",
                                                   {kPrimary},
                                                   {60000, 2970, 6840, 5190},
                                                   2,
                                                   {8520, 2970, 6840, 5190}},
                                         StartCase{"MinimisedBeyondTheScreen",
                                                   {kPrimary},
                                                   {60000, 2970, 6840, 5190},
                                                   1,
                                                   {8520, 2970, 6840, 5190}},
                                         StartCase{"MinimisedOnTheScreenStaysToTheTwip",
                                                   {kPrimary},
                                                   {3015, 2970, 6840, 5190},
                                                   1,
                                                   {3015, 2970, 6840, 5190}}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             // gtest uses the name as the case's suffix, so each must be unique
                             // and made only of letters, digits and underscores.
                             return info.param.name;
                         });

// The right-hand screen goes after start: Form_ScreensChanged moves the left from 18000 back to
// 8520, and the stored frame follows.
TEST_F(Screens, ScreenRemovedWhileRunningBringsTheWindowBack) {
    platform.screen.workAreas = {kPrimary, kRightOfPrimary};
    StartFrom({18000, 1500, 6840, 5190}, 0);
    platform.screen.workAreas = {kPrimary};
    feuille1.Form_ScreensChanged();
    ExpectFrame({8520, 1500, 6840, 5190});
    Quit();
    EXPECT_EQ(Stored(), Frame({8520, 1500, 6840, 5190}, 0));
}

// The same screen plus a new one, listed in another order: a window already within reach keeps its
// place to the twip.
TEST_F(Screens, ScreenAddedLeavesAWindowWithinReachAlone) {
    StartFrom({3015, 2970, 6840, 5190}, 0);
    platform.screen.workAreas = {kRightOfPrimary, kPrimary};
    feuille1.Form_ScreensChanged();
    ExpectFrame({3015, 2970, 6840, 5190});
}

// A window maximised over the right-hand screen takes the remaining screen's whole frame and stays
// in state 2.
TEST_F(Screens, MaximisedWhenItsScreenGoesStaysMaximisedOnTheOther) {
    platform.screen.workAreas = {kPrimary, kRightOfPrimary};
    StartFrom({15360, 0, 15360, 11520}, 2);
    platform.screen.workAreas = {kPrimary};
    feuille1.Form_ScreensChanged();
    ExpectFrame({0, 0, 15360, 11520});
    EXPECT_EQ(form.GetWindowState(), 2);
}

// A minimised window's frame is no place to judge: the window is brought back once restored.
TEST_F(Screens, MinimisedWhenItsScreenGoesComesBackWithinReachWhenRestored) {
    platform.screen.workAreas = {kPrimary, kRightOfPrimary};
    StartFrom({18000, 1500, 6840, 5190}, 1);
    platform.screen.workAreas = {kPrimary};
    feuille1.Form_ScreensChanged();
    // Still minimised, the frame keeps its old numbers after the screens change.
    ExpectFrame({18000, 1500, 6840, 5190});
    form.SetWindowState(0);
    // The check held back while minimised runs on this resize after the restore and brings 18000
    // back to 8520; Quit then stores state 0.
    feuille1.Form_Resize();
    ExpectFrame({8520, 1500, 6840, 5190});
    Quit();
    EXPECT_EQ(Stored(), Frame({8520, 1500, 6840, 5190}, 0));
}

}  // namespace
