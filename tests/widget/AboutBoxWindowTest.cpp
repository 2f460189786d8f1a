/*
 * Checks the Qt about box built over a plain main widget: its caption, fixed size and borrowed
 * icon, where Form_Load puts the panel, button and credit, how the raised panel and green credit
 * really paint, and that Esc leaves the modal box open while OK closes it. The fixture gives the
 * main widget a known icon and size, builds the box over it and runs Form_Load once, so every test
 * sees a loaded box. Pixels turns design twips into pixels at the box's own DPI, so the expected
 * sizes hold on any screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "about/qt/Feuille2Window.h"
#include "helpers/Credit.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

namespace about::qt {
namespace {

class AboutBoxWindowTest : public testing::Test {
protected:
    AboutBoxWindowTest() {
        // A solid 16 by 16 icon whose cache key the box must share, showing it takes the main
        // window's icon.
        QPixmap pixels(16, 16);
        pixels.fill(Qt::blue);
        mainWidget.setWindowIcon(QIcon(pixels));
        mainWidget.resize(400, 300);
        box = std::make_unique<Feuille2Window>(&mainWidget, mainForm);
        box->Logic().Form_Load();
    }

    int Pixels(double twips) const {
        // At 96 DPI, 15 twips make a pixel, so the design width of 4140 twips comes out as 276
        // pixels.
        return *platform::qt::TwipsToPixels(twips, platform::qt::DpiOf(box.get()).x);
    }

    QWidget mainWidget;
    platform::qt::QtWindow mainForm{&mainWidget};
    std::unique_ptr<Feuille2Window> box;
};

TEST_F(AboutBoxWindowTest, FixedDialogWithItsCaptionIconAndButton) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("CopyRight"));
    EXPECT_EQ(box->size(), QSize(Pixels(4140), Pixels(1200)));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(box->windowIcon().cacheKey(), mainWidget.windowIcon().cacheKey());
    EXPECT_EQ(box->OkButton()->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(box->OkButton()->isDefault());
}

TEST_F(AboutBoxWindowTest, LoadCentresThePanelTheButtonAndTheGreenCredit) {
    const Feuille2Controls& controls = box->Logic().Controls();
    // The logic side keeps positions in twips while the widget's x is in pixels, so both ends of
    // the conversion are checked.
    EXPECT_EQ(controls.Obj.Left(), 292);
    EXPECT_EQ(controls.Commande_ok.Left(), 1462);
    EXPECT_EQ(box->Panel()->x(), Pixels(292));

    platform::qt::QtLabel* label = box->Label();
    EXPECT_EQ(platform::qt::ToText(label->text()), helpers::BuildCredit() + u" - septembre 2013");
    EXPECT_EQ(label->size(), label->sizeHint());
    // When the label is centred, twice its offset plus its size equals the panel's size; 2 pixels
    // of slack allow for an odd leftover pixel.
    EXPECT_LE(std::abs(2 * label->x() + label->width() - box->Panel()->width()), 2);
    EXPECT_LE(std::abs(2 * label->y() + label->height() - box->Panel()->height()), 2);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
    // No font of its own: the toolkit's default, not the panel's bold one.
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->font().family(), QApplication::font().family());
    EXPECT_EQ(label->font().pointSizeF(), 8);
}

// The panel looks raised: light top and left edges, darker bottom and right edges, grey inside.
TEST_F(AboutBoxWindowTest, PanelIsGreyWithALightTopLeftAndADarkBottomRight) {
    const QImage panel = box->Panel()->grab().toImage();
    // One pixel, 15 twips at 96 DPI, short of 3555 and 495 twips: where the dark right and bottom
    // edges are looked for.
    const int right = Pixels(3555 - 15);
    const int bottom = Pixels(495 - 15);
    EXPECT_EQ(QColor(panel.pixel(1, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(panel.pixel(10, 1)), QColor(Qt::white));
    // The bottom and right edges take the default line colour, the window text's.
    const QColor shade = box->Line(3)->color();
    EXPECT_EQ(shade, box->Panel()->palette().color(QPalette::WindowText));
    EXPECT_EQ(box->Line(4)->color(), shade);
    EXPECT_LT(shade.lightness(), 192);
    EXPECT_EQ(panel.pixel(10, bottom), shade.rgb());
    EXPECT_EQ(panel.pixel(right, 10), shade.rgb());
    EXPECT_EQ(QColor(panel.pixel(4, 4)), QColor(192, 192, 192));

    const QRect labelArea = box->Label()->geometry();
    ASSERT_TRUE(panel.rect().contains(labelArea)) << "the credit runs over the panel's edges";
    int green = 0;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y) {
        for (int x = labelArea.left(); x <= labelArea.right(); ++x) {
            const QColor pixel(panel.pixel(x, y));
            // A pixel counts when its green beats both red and blue by more than 40, so grey,
            // white and anti-aliased edges do not; more than 20 such pixels shows the credit text
            // itself was drawn green.
            green += pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40;
        }
    }
    EXPECT_GT(green, 20);
}

TEST_F(AboutBoxWindowTest, EscLeavesItOpenAndOkClosesTheModalDisplay) {
    bool stillOpenAfterEsc = false;
    // A zero timer fires only once ShowModal's event loop is running, so the keys reach a shown
    // box, and ShowModal returns only after OK closes it.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(box.get(), Qt::Key_Escape);
        stillOpenAfterEsc = box->isVisible();
        box->OkButton()->click();
    });
    box->Logic().Form().ShowModal();
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_FALSE(box->isVisible());
}

TEST(BuildAboutBox, BuildsAFreshDialogOverTheMainWindow) {
    QWidget mainWidget;
    platform::qt::QtWindow mainForm(&mainWidget);
    const std::unique_ptr<AboutBox> first = BuildAboutBox(mainForm);
    const std::unique_ptr<AboutBox> second = BuildAboutBox(mainForm);
    auto* dialog = dynamic_cast<Feuille2Window*>(first.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &mainWidget);
    EXPECT_NE(first.get(), second.get());
}

}  // namespace
}  // namespace about::qt
