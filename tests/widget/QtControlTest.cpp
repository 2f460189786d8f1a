/*
 * Checks the twip-pixel conversions and how the Qt control wrappers keep the twips written to
 * them. Written twips read back exactly until the widget's pixels change, and bad values are
 * refused without touching the widget. TwipsPerPixel is 1440 twips per inch divided by the
 * parent's horizontal dpi, which gives 15 at 96 dpi.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

#include "platform/qt/QtControl.h"
#include "platform/qt/Twips.h"

namespace platform::qt {
namespace {

struct Conversion {
    double twips;
    double dpi;
    int pixels;
};

class TwipsToPixelsTest : public testing::TestWithParam<Conversion> {};

TEST_P(TwipsToPixelsTest, RoundsToTheNearestPixel) {
    EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

// At 96 dpi one pixel is 15 twips. So 4411 twips are 294.07 pixels and become 294. 7.5 is exactly
// half a pixel and rounds up, while 7.4 rounds down. -22 twips are -1.47 pixels and become -1.
INSTANTIATE_TEST_SUITE_P(Values, TwipsToPixelsTest,
                         testing::Values(Conversion{15, 96, 1}, Conversion{4411, 96, 294},
                                         Conversion{7.5, 96, 1}, Conversion{7.4, 96, 0},
                                         Conversion{-22, 96, -1}, Conversion{1440, 120, 120},
                                         Conversion{1440, 144, 144}));

TEST(Twips, PixelsGiveWholeTwips) {
    EXPECT_EQ(PixelsToTwips(294, 96), 4410);
    EXPECT_EQ(PixelsToTwips(1, 120), 12);
    // One pixel at 110 dpi is 13.09 twips, given as the whole 13.
    EXPECT_EQ(PixelsToTwips(1, 110), 13);
}

TEST(Twips, ValuesThatCannotBePixelsAreRefused) {
    EXPECT_FALSE(TwipsToPixels(std::numeric_limits<double>::quiet_NaN(), 96));
    EXPECT_FALSE(TwipsToPixels(std::numeric_limits<double>::infinity(), 96));
    // 1e12 twips at 96 dpi would be about 6.7e10 pixels, beyond an int.
    EXPECT_FALSE(TwipsToPixels(1e12, 96));
}

class ControlTest : public testing::Test {
protected:
    ControlTest() { parent.resize(600, 400); }
    double TwipsPerPixel() const { return kTwipsPerInch / DpiOf(&parent).x; }

    QWidget parent;
};

TEST_F(ControlTest, WrittenTwipsReadBackExactlyWhileThePixelsStay) {
    QPushButton button(&parent);
    QtCommandButton control(&button);
    ASSERT_TRUE(control.Move(2752, 37, 1215, 300));
    EXPECT_EQ(control.Left(), 2752);
    EXPECT_EQ(control.Top(), 37);
    EXPECT_EQ(control.Width(), 1215);
    EXPECT_EQ(control.Height(), 300);
    // At 96 dpi, 2752 twips are 183.47 pixels, so 183; reading 183 pixels back would give 2745,
    // yet Left returns the 2752 written.
    EXPECT_EQ(button.geometry().x(), *TwipsToPixels(2752, DpiOf(&button).x));

    button.move(button.x() + 3, button.y());
    // Once the pixels move, Left follows the new x; Width keeps its written value because the
    // width in pixels did not change.
    EXPECT_EQ(control.Left(), button.x() * TwipsPerPixel());
    EXPECT_EQ(control.Width(), 1215);
}

TEST_F(ControlTest, OneCoordinateAtATime) {
    QPushButton button(&parent);
    QtCommandButton control(&button);
    ASSERT_TRUE(control.Move(0, 0, 300, 300));
    EXPECT_TRUE(control.SetLeft(1000));
    EXPECT_TRUE(control.SetTop(500));
    EXPECT_TRUE(control.SetWidth(1217));
    EXPECT_TRUE(control.SetHeight(0));
    EXPECT_EQ(control.Left(), 1000);
    EXPECT_EQ(control.Top(), 500);
    EXPECT_EQ(control.Width(), 1217);
    EXPECT_EQ(control.Height(), 0);
}

TEST_F(ControlTest, NegativeSizesAreRefusedAndChangeNothing) {
    QPushButton button(&parent);
    QtCommandButton control(&button);
    ASSERT_TRUE(control.Move(150, 150, 1500, 300));
    const QRect before = button.geometry();
    EXPECT_FALSE(control.SetWidth(-15));
    EXPECT_FALSE(control.SetHeight(-1));
    EXPECT_FALSE(control.Move(0, 0, 100, -1));
    EXPECT_FALSE(control.Move(0, 0, -1, 100));
    EXPECT_FALSE(control.Move(std::numeric_limits<double>::quiet_NaN(), 0, 100, 100));
    // Each refused call left both the geometry and the remembered twips as they were.
    EXPECT_EQ(button.geometry(), before);
    EXPECT_EQ(control.Left(), 150);
    EXPECT_EQ(control.Width(), 1500);
}

TEST_F(ControlTest, ContainerMeasuresInsideItsBorderAndPlacesChildrenThere) {
    QFrame frame(&parent);
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(1);
    QtContainer bar(&frame);
    ASSERT_TRUE(bar.Move(0, 4411, 6720, 374));
    const int border = frame.frameWidth();
    // ScaleWidth and ScaleHeight leave out the border on both sides.
    EXPECT_EQ(bar.ScaleWidth(), (frame.width() - 2 * border) * TwipsPerPixel());
    EXPECT_EQ(bar.ScaleHeight(), (frame.height() - 2 * border) * TwipsPerPixel());

    QPushButton button(&frame);
    QtCommandButton child(&button);
    ASSERT_TRUE(child.Move(0, 0, 300, 300));
    // A child placed at 0, 0 twips lands just inside the border and reads back as 0.
    EXPECT_EQ(button.pos(), QPoint(border, border));
    EXPECT_EQ(child.Left(), 0);
}

TEST_F(ControlTest, EnabledIsTheButtonsOwnSetting) {
    QPushButton button(&parent);
    QtCommandButton control(&button);
    control.SetEnabled(false);
    EXPECT_FALSE(control.Enabled());
    control.SetEnabled(true);
    parent.setEnabled(false);
    // Enabled reports the control's own flag, even though the disabled parent makes the button
    // itself disabled.
    EXPECT_TRUE(control.Enabled());
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(ControlTest, OptionButtonsOfAGroupExcludeEachOtherAndCanAllBeCleared) {
    QRadioButton first(&parent);
    QRadioButton second(&parent);
    QtOptionButton up(&first);
    QtOptionButton down(&second);
    up.SetValue(true);
    down.SetValue(true);
    EXPECT_FALSE(up.Value());
    EXPECT_TRUE(down.Value());
    // SetValue(false) can leave every option of the group cleared, while the buttons stay
    // auto-exclusive.
    down.SetValue(false);
    EXPECT_FALSE(down.Value());
    EXPECT_TRUE(second.autoExclusive());
}

}  // namespace
}  // namespace platform::qt
