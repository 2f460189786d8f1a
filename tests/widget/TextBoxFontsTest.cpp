/*
 * Checks how font names and styles are accepted. FamilyAnswering maps a name to an installed
 * family or refuses it, and StyleShowable decides from a face's properties whether bold or italic
 * can be shown. A QtTextBox over an ExactTextEdit applies and reports name, size, bold and italic.
 * Tests that need an Arial alias skip themselves when Arial resolves to the same fallback family
 * as an unknown name.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>
#include <limits>

#include "platform/qt/QtText.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/TextBoxFonts.h"

namespace platform::qt {
namespace {

// Fonts the project's dependencies install (fonts-dejavu-core, fonts-liberation).
const QString kInstalled = QStringLiteral("DejaVu Sans");
// Must resolve to no installed family, since its resolved family serves as the fallback that the
// alias checks compare with.
const QString kUnknown = QStringLiteral("Papirel No Such Font");

// A name matched regardless of case returns the family as the font database spells it.
TEST(FontNames, InstalledFamiliesAnswerWhateverTheCase) {
    ASSERT_TRUE(QFontDatabase::families().contains(kInstalled));
    EXPECT_EQ(FamilyAnswering(kInstalled), kInstalled);
    EXPECT_EQ(FamilyAnswering(QStringLiteral("dejavu SANS")), kInstalled);
}

// A null name and one made only of blanks are refused, just like an unknown name.
TEST(FontNames, UnknownAndEmptyNamesAreRefused) {
    EXPECT_EQ(FamilyAnswering(kUnknown), std::nullopt);
    EXPECT_EQ(FamilyAnswering(QString()), std::nullopt);
    EXPECT_EQ(FamilyAnswering(QStringLiteral("  ")), std::nullopt);
}

TEST(FontNames, AnAliasFontconfigAnswersIsTaken) {
    const QString answer = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (answer == QFontInfo(QFont(kUnknown)).family()) {
        GTEST_SKIP() << "No font answers to Arial here (fonts-liberation is not installed)";
    }
    EXPECT_EQ(FamilyAnswering(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

// hasFace tells whether the family has a real face in that style, while scalable and fixedPitch
// describe its fonts.
struct StyleRule {
    FontStyle style;
    bool hasFace;
    bool scalable;
    bool fixedPitch;
    bool showable;
};

class StyleRules : public testing::TestWithParam<StyleRule> {};

TEST_P(StyleRules, RealFacesOrWhatQtCanSynthesise) {
    const StyleRule& rule = GetParam();
    EXPECT_EQ(StyleShowable(rule.style, rule.hasFace, rule.scalable, rule.fixedPitch),
              rule.showable);
}

// Bold without a real face needs a scalable font that is not fixed-pitch. Italic without a face
// needs only a scalable font. Neither style is shown when there is no face and no scaling.
INSTANTIATE_TEST_SUITE_P(Cases, StyleRules,
                         testing::Values(StyleRule{FontStyle::Bold, true, false, true, true},
                                         StyleRule{FontStyle::Bold, false, true, false, true},
                                         StyleRule{FontStyle::Bold, false, true, true, false},
                                         StyleRule{FontStyle::Bold, false, false, false, false},
                                         StyleRule{FontStyle::Italic, true, false, false, true},
                                         StyleRule{FontStyle::Italic, false, true, true, true},
                                         StyleRule{FontStyle::Italic, false, false, false, false}));

TEST(FontStyles, AFamilyWithBoldAndItalicFacesTakesBoth) {
    EXPECT_TRUE(CanShowStyle(kInstalled, FontStyle::Bold));
    EXPECT_TRUE(CanShowStyle(QStringLiteral("DejaVu Sans Mono"), FontStyle::Bold));
    EXPECT_TRUE(CanShowStyle(kInstalled, FontStyle::Italic));
}

class TextBoxFont : public testing::Test {
protected:
    ExactTextEdit edit;
    QtTextBox box{edit};
};

// FontName gives the database's spelling, not the spelling passed in.
TEST_F(TextBoxFont, TakesAnInstalledNameAndReportsTheFamilyUsed) {
    ASSERT_TRUE(box.SetFontName(u"dejavu sans"));
    EXPECT_EQ(box.FontName(), u"DejaVu Sans");
}

// A refused name, the empty one included, leaves the last accepted family in place.
TEST_F(TextBoxFont, RefusesAnUnknownNameAndKeepsItsFont) {
    ASSERT_TRUE(box.SetFontName(ToText(kInstalled)));
    EXPECT_FALSE(box.SetFontName(ToText(kUnknown)));
    EXPECT_FALSE(box.SetFontName(u""));
    EXPECT_EQ(box.FontName(), ToText(kInstalled));
}

// The settings file keeps "Arial" run after run although Liberation Sans draws it.
TEST_F(TextBoxFont, AliasNamesReportTheNameGiven) {
    const QString answer = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (answer == QFontInfo(QFont(kUnknown)).family()) {
        GTEST_SKIP() << "No font answers to Arial here (fonts-liberation is not installed)";
    }
    ASSERT_TRUE(box.SetFontName(u"Arial"));
    EXPECT_EQ(box.FontName(), u"Arial");
}

struct SizeCase {
    double points;
    bool taken;
};

class TextBoxFontSize : public TextBoxFont, public testing::WithParamInterface<SizeCase> {};

// The 8.25 set first is what a refused size must leave behind.
TEST_P(TextBoxFontSize, TakesOneTo1638PointsWithFractions) {
    ASSERT_TRUE(box.SetFontSize(8.25));
    EXPECT_EQ(box.SetFontSize(GetParam().points), GetParam().taken);
    EXPECT_EQ(box.FontSize(), GetParam().taken ? GetParam().points : 8.25);
}

// Bounds 1 and 1638 are inclusive, anything outside them is refused, and so is NaN.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TextBoxFontSize,
    testing::Values(SizeCase{1, true}, SizeCase{10.5, true}, SizeCase{1638, true},
                    SizeCase{0.99, false}, SizeCase{1638.01, false}, SizeCase{-11, false},
                    SizeCase{std::numeric_limits<double>::quiet_NaN(), false}));

TEST_F(TextBoxFont, BoldAndItalicSwitchOnAndOff) {
    ASSERT_TRUE(box.SetFontName(ToText(kInstalled)));
    EXPECT_TRUE(box.SetFontBold(true));
    EXPECT_TRUE(box.SetFontItalic(true));
    EXPECT_TRUE(box.FontBold());
    EXPECT_TRUE(box.FontItalic());
    // QFontInfo checks the font Qt resolved for the edit, not only the flag the box stores.
    EXPECT_TRUE(QFontInfo(edit.font()).bold());
    EXPECT_TRUE(box.SetFontBold(false));
    EXPECT_TRUE(box.SetFontItalic(false));
    EXPECT_FALSE(box.FontBold());
    EXPECT_FALSE(box.FontItalic());
}

}  // namespace
}  // namespace platform::qt
