/*
 * Checks the appearance commands reached by function keys through KeyboardFixture, which starts
 * the main window, presses keys and reads back the saved ini file. F4 and F5 step the background
 * and text colour indices through a 16-entry palette with NextPaletteIndex; F6 and F7 flip the
 * bold and italic flags by bitwise complement; F8 and F9 step a whole point size that the box may
 * refuse; F11 opens a font chooser seeded from the box and writes the choice back. Each test
 * checks both the note box and state.Global, since the flags there are what Quit writes to the ini
 * file.
 */
#include <gtest/gtest.h>

#include "commands/AppearanceCommands.h"
#include "platform/Color.h"
#include "support/KeyboardFixture.h"

namespace {

using namespace commands;
using platform::FontChoice;
using platform::Rgb;

class Appearance : public testing::Test, protected testsupport::KeyboardFixture {};

// Every index outside 0..14 maps to 0, so 15 wraps around and negative or overlarge values read
// from a hand-edited file restart the palette instead of indexing past it.
TEST(PaletteSteps, FifteenWrapsToZeroAndIndicesBelowThePaletteStartAgain) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {0, 1}, {14, 15}, {15, 0}, {-1, 0}, {-2, 0}, {-32768, 0}, {16, 0}, {32767, 0}};
    for (const auto& [index, next] : cases) {
        EXPECT_EQ(NextPaletteIndex(index), next) << index;
    }
}

// The defaults give background index 14, so the first F4 gives 15 (white) and the second wraps to
// 0 (black); sixteen more presses go once round the palette and land on 0 again.
TEST_F(Appearance, F4FromTheDefaultsGivesWhiteThenBlackAndSixteenComeBack) {
    Start();
    Press(kKeyF4);
    EXPECT_EQ(note.BackColor(), (Rgb{255, 255, 255}));
    Press(kKeyF4);
    EXPECT_EQ(state.Global.BackColorIndex, 0);
    EXPECT_EQ(note.BackColor(), (Rgb{0, 0, 0}));
    for (int i = 0; i < 16; ++i) {
        Press(kKeyF4);
    }
    EXPECT_EQ(state.Global.BackColorIndex, 0);
    EXPECT_EQ(state.Global.TextColorIndex, 0);
}

// F5 moves the text index from 0 to 1 and leaves the default background 14 as it was.
TEST_F(Appearance, F5StepsTheTextColourAlone) {
    Start();
    Press(kKeyF5);
    EXPECT_EQ(state.Global.TextColorIndex, 1);
    EXPECT_EQ(note.ForeColor(), (Rgb{0, 0, 128}));
    EXPECT_EQ(state.Global.BackColorIndex, 14);
    EXPECT_EQ(note.BackColor(), (Rgb{255, 255, 0}));
}

TEST_F(Appearance, ColourIndexFarBelowThePaletteStepsToBlack) {
    // C_Fond=-5 loads a negative index; F4 must then give 0, not -4.
    platform.files.files[kIniPath] = "[fiche]\r\nC_Fond=-5\r\n";
    Start();
    Press(kKeyF4);
    EXPECT_EQ(state.Global.BackColorIndex, 0);
    EXPECT_EQ(note.BackColor(), (Rgb{0, 0, 0}));
}

// Pointers to members let one test cover bold and italic: flag picks the state field, shown reads
// the box's style and refuse makes the memory box reject that style.
struct StyleCase {
    const char* name;
    std::int16_t key;
    std::int16_t GLOBAL::*flag;
    bool (platform::TextBox::*shown)() const;
    bool platform::memory::MemoryTextBox::*refuse;
    friend void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }
};

class StyleSwitch : public testing::TestWithParam<StyleCase>,
                    protected testsupport::KeyboardFixture {
protected:
    std::int16_t& Flag() { return state.Global.*GetParam().flag; }
    bool Shown() { return (note.*GetParam().shown)(); }
};

TEST_P(StyleSwitch, SwitchesByComplementAndTwiceComesBack) {
    Start();
    Press(GetParam().key);
    EXPECT_EQ(Flag(), -1);
    EXPECT_TRUE(Shown());
    Press(GetParam().key);
    EXPECT_EQ(Flag(), 0);
    EXPECT_FALSE(Shown());

    Flag() = 1;  // only a hand-edited file holds it
    // Complement, not negation: ~1 is -2, which is still non-zero, so the style turns on rather
    // than off.
    Press(GetParam().key);
    EXPECT_EQ(Flag(), -2);
    EXPECT_TRUE(Shown());
}

TEST_P(StyleSwitch, AStyleTheFontRefusesChangesNothingNotEvenTheFlag) {
    Start();
    // The refused style leaves the box unchanged, and the stored flag must follow the box rather
    // than the key press.
    note.*GetParam().refuse = true;
    Press(GetParam().key);
    EXPECT_EQ(Flag(), 0);
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StyleSwitch,
    testing::Values(StyleCase{"Bold", kKeyF6, &GLOBAL::BoldFlag, &platform::TextBox::FontBold,
                              &platform::memory::MemoryTextBox::refuseBold},
                    StyleCase{"Italic", kKeyF7, &GLOBAL::ItalicFlag, &platform::TextBox::FontItalic,
                              &platform::memory::MemoryTextBox::refuseItalic}),
    [](const auto& info) { return info.param.name; });

// boxBefore is the box's real size, which may be fractional or differ from sizeBefore when a size
// was refused.
struct SizeCase {
    const char* name;
    std::int16_t key;
    std::int16_t sizeBefore;
    double boxBefore;
    std::int16_t sizeAfter;
    double boxAfter;
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};

class SizeStep : public testing::TestWithParam<SizeCase>, protected testsupport::KeyboardFixture {};

TEST_P(SizeStep, TakesTheNextSizeOrKeepsBothWhenTheBoxRefusesAndRedraws) {
    const SizeCase& c = GetParam();
    Start();
    state.Global.FontSizePt = c.sizeBefore;
    note.SetFontSize(c.boxBefore);
    // Each press, even one that changes nothing, must refresh the box exactly once.
    const int refreshes = note.refreshes;
    Press(c.key);
    EXPECT_EQ(state.Global.FontSizePt, c.sizeAfter);
    EXPECT_EQ(note.FontSize(), c.boxAfter);
    EXPECT_EQ(note.refreshes, refreshes + 1);
}

// Sizes 1 and 1638 are the ends the box accepts, so a step past them is refused and both values
// stay; at 32767 and -32768 the step would leave the int16_t range and the box keeps 8.25; from a
// box at 10.5 with 10 stored, F9 steps from the stored 10 to 11.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeStep,
    testing::Values(SizeCase{"Smaller", kKeyF8, 11, 11, 10, 10},
                    SizeCase{"Larger", kKeyF9, 11, 11, 12, 12},
                    SizeCase{"SmallestAccepted", kKeyF8, 1, 1, 1, 1},
                    SizeCase{"LargestAccepted", kKeyF9, 1638, 1638, 1638, 1638},
                    SizeCase{"LargerFromARefusedSize", kKeyF9, 32767, 8.25, 32767, 8.25},
                    SizeCase{"SmallerFromTheLowestNumber", kKeyF8, -32768, 8.25, -32768, 8.25},
                    SizeCase{"LargerFromAFraction", kKeyF9, 10, 10.5, 11, 11}),
    [](const auto& info) { return info.param.name; });

// The chooser answer is set so F11 also makes a real change; the Tag stays False because
// appearance is not part of the note text.
TEST_F(Appearance, NoAppearanceCommandMarksTheNote) {
    platform.fonts.answer = FontChoice{true, false, u"Courier New", 14};
    Load("note");
    for (std::int16_t key : {kKeyF4, kKeyF5, kKeyF6, kKeyF7, kKeyF8, kKeyF9, kKeyF11}) {
        Press(key);
    }
    EXPECT_EQ(note.Tag(), u"False");
    EXPECT_EQ(note.GetText(), u"note");
}

TEST_F(Appearance, FontChooserStartsFromTheBoxAndGivesBackTheChoice) {
    platform.files.files[kIniPath] = "[fiche]\r\nC_Gras=-1\r\nPolice=Times New Roman\r\n";
    platform.fonts.answer = FontChoice{false, true, u"Courier New", 10.5};
    Start();
    Press(kKeyF11);

    ASSERT_EQ(platform.fonts.offered.size(), 1u);
    // The flags passed to the chooser are pinned to 65539 and compared as a number.
    EXPECT_EQ(platform.fonts.flagsSeen[0], 65539);
    EXPECT_TRUE(platform.fonts.offered[0].bold);
    EXPECT_FALSE(platform.fonts.offered[0].italic);
    EXPECT_EQ(platform.fonts.offered[0].name, u"Times New Roman");
    // The offered size comes from the box, 11, while the bold style and the name come from the
    // settings loaded at start.
    EXPECT_EQ(platform.fonts.offered[0].size, 11);

    EXPECT_FALSE(note.FontBold());
    EXPECT_TRUE(note.FontItalic());
    EXPECT_EQ(note.FontName(), u"Courier New");
    EXPECT_EQ(note.FontSize(), 10.5);
    EXPECT_EQ(state.Global.BoldFlag, 0);
    EXPECT_EQ(state.Global.ItalicFlag, -1);
    // The chosen 10.5 goes to the box unchanged but is stored as a whole 10, so the next F9 gives
    // 11.
    EXPECT_EQ(state.Global.FontSizePt, 10);

    Press(kKeyF9);
    EXPECT_EQ(note.FontSize(), 11);
}

TEST_F(Appearance, ChosenHalvesRoundToTheEvenNeighbour) {
    Start();
    // Halves go to the even neighbour, 10.5 to 10 and 11.5 to 12, while 9.25 simply rounds to the
    // nearer 9.
    const std::pair<double, std::int16_t> cases[] = {{10.5, 10}, {11.5, 12}, {9.25, 9}, {8, 8}};
    for (const auto& [chosen, whole] : cases) {
        platform.fonts.answer = FontChoice{false, false, u"Arial", chosen};
        Press(kKeyF11);
        EXPECT_EQ(note.FontSize(), chosen);
        EXPECT_EQ(state.Global.FontSizePt, whole) << chosen;
    }
}

TEST_F(Appearance, ChooserOffersTheSizeInSinglePrecision) {
    Start();
    note.SetFontSize(10.1);
    Press(kKeyF11);
    // 10.1 has no exact float value, so the offered size equals 10.1f widened to double, not 10.1.
    EXPECT_EQ(platform.fonts.offered[0].size, static_cast<double>(10.1f));
}

TEST_F(Appearance, CancelledChooserLeavesTheFontAndComesBackTopmost) {
    Start();
    bool topmostWhileOpen = true;
    platform.fonts.whileOpen = [&] { topmostWhileOpen = form.topmost; };
    Press(kKeyF11);
    EXPECT_FALSE(topmostWhileOpen);
    // Into the band at start, out for the chooser and back in after it, even though the chooser
    // was cancelled.
    EXPECT_EQ(form.bandCalls, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(note.FontName(), u"Arial");
    EXPECT_EQ(note.FontSize(), 11);
    EXPECT_FALSE(note.FontBold());
    EXPECT_EQ(state.Global.FontSizePt, 11);

    form.bandCalls.clear();
    // With the mode off, no band call is made around the chooser.
    state.Global.AlwaysOnTop = 0;
    Press(kKeyF11);
    EXPECT_TRUE(form.bandCalls.empty());
}

TEST_F(Appearance, ChoiceTheBoxRefusesIsNotRecorded) {
    // The name is not installed, 2000 is above the largest accepted size 1638, and bold is
    // refused: none of the three reaches the box or the stored values.
    platform.fonts.answer = FontChoice{true, false, u"Police inconnue", 2000};
    Start();
    note.refuseBold = true;
    Press(kKeyF11);
    EXPECT_FALSE(note.FontBold());
    EXPECT_EQ(state.Global.BoldFlag, 0);
    EXPECT_EQ(note.FontName(), u"Arial");
    EXPECT_EQ(note.FontSize(), 11);
    EXPECT_EQ(state.Global.FontSizePt, 11);
}

// The style is copied before the name, so it is first tried on the old font; a style only the
// new font has is still taken, and saved.
TEST_F(Appearance, ChosenStyleIsKeptWhenOnlyTheNewFontHasIt) {
    Start();
    // Terminal is installed but without bold or italic, so the old font refuses the chosen style
    // and only Times New Roman accepts it.
    note.installedFonts.insert(u"Terminal");
    note.fontsWithoutBold = {u"Terminal"};
    note.fontsWithoutItalic = {u"Terminal"};
    ASSERT_TRUE(note.SetFontName(u"Terminal"));
    platform.fonts.answer = FontChoice{true, true, u"Times New Roman", 12};
    Press(kKeyF11);
    EXPECT_EQ(note.FontName(), u"Times New Roman");
    EXPECT_TRUE(note.FontBold());
    EXPECT_TRUE(note.FontItalic());
    EXPECT_EQ(state.Global.BoldFlag, -1);
    EXPECT_EQ(state.Global.ItalicFlag, -1);
    Quit();
    const std::string ini = File(kIniPath);
    // Both flags must be saved as -1, on adjacent lines in this order.
    EXPECT_NE(ini.find("\r\nC_Gras=-1\r\nC_Ital=-1\r\n"), std::string::npos) << ini;
}

TEST_F(Appearance, ChangesAreSavedAtExit) {
    Start();
    Press(kKeyF4);
    Press(kKeyF6);
    Press(kKeyF9);
    Quit();
    const std::string ini = File(kIniPath);
    // One F4 from the default 14 gives 15, F6 gives bold -1 and F9 takes 11 to 12.
    EXPECT_NE(ini.find("\r\nC_Fond=15\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\r\nC_Gras=-1\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\r\nC_Taille=12\r\n"), std::string::npos) << ini;
}

}  // namespace
