#include <gtest/gtest.h>

#include <string>

#include "helpers/Credit.h"
#include "helpers/NumberRules.h"
#include "support/MemoryAboutBox.h"

namespace {

using platform::memory::MemoryWindow;
using testsupport::MemoryAboutBox;

class Feuille2Test : public testing::Test {
protected:
    MemoryWindow mainForm;
    MemoryAboutBox box{mainForm};
};

TEST_F(Feuille2Test, LoadWritesTheCreditAndCentresThePanelAndTheButton) {
    box.feuille2.Form_Load();
    EXPECT_EQ(box.label.Caption(), helpers::BuildCredit() + u" - septembre 2013");
    EXPECT_EQ(box.form.iconSource, &mainForm);
    EXPECT_EQ(box.label.Left(), 22);  // 39 characters of 90 twips: half of 3555 - 3510, whole
    EXPECT_EQ(box.label.Top(), 150);
    EXPECT_EQ(box.panel.Left(), 292);
    EXPECT_EQ(box.panel.Top(), 120);
    EXPECT_EQ(box.panel.Width(), 3555);
    EXPECT_EQ(box.panel.Height(), 495);
    EXPECT_EQ(box.ok.Left(), 1462);
    EXPECT_EQ(box.ok.Top(), 720);
    EXPECT_EQ(box.L3.Y1(), 480);
    EXPECT_EQ(box.L4.X1(), 3540);
}

TEST_F(Feuille2Test, OkUnloadsTheBox) {
    box.feuille2.Form_Load();
    // whileModal runs while ShowModal has the box on screen, so the click happens inside the modal
    // wait; once ShowModal returns the box is no longer visible.
    box.form.whileModal = [this] {
        EXPECT_TRUE(box.form.visible);
        box.ok.Click();
        EXPECT_FALSE(box.form.loaded);
    };
    box.form.ShowModal();
    EXPECT_FALSE(box.form.visible);
}

struct LabelCase {
    std::string name;
    double charWidth;
    double lineHeight;
};

class CreditLabel : public testing::TestWithParam<LabelCase> {};

// However wide the font makes the credit, the label lands centred in the panel, as a whole
// number of twips, even when it is wider than the panel.
TEST_P(CreditLabel, EndsUpCentredInThePanel) {
    MemoryWindow mainForm;
    MemoryAboutBox box(mainForm);
    // charWidth and lineHeight set how the memory label measures its caption, so they must be in
    // place before Form_Load sizes and centres it.
    box.label.charWidth = GetParam().charWidth;
    box.label.lineHeight = GetParam().lineHeight;
    box.feuille2.Form_Load();
    const double width = box.label.Width();
    // Width is the caption's UTF-16 length times charWidth, which shows the label was sized to the
    // caption before being centred.
    EXPECT_EQ(width, GetParam().charWidth * static_cast<double>(box.label.Caption().size()));
    // For WiderThanThePanel, 3555 - 39 * 150 is -2295, so the label's Left comes out negative and
    // it starts left of the panel's edge.
    EXPECT_EQ(box.label.Left(), helpers::HalveWhole(3555 - width));
    EXPECT_EQ(box.label.Top(), helpers::HalveWhole(495 - GetParam().lineHeight));
}

// Default uses the same 90 twips per character as the load test above; WiderThanThePanel also
// makes the label taller than the 495 panel, giving a negative Top.
INSTANTIATE_TEST_SUITE_P(Fonts, CreditLabel,
                         testing::Values(LabelCase{"Default", 90, 195},
                                         LabelCase{"Narrow", 61, 180},
                                         LabelCase{"WiderThanThePanel", 150, 600}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
