/*
 * Drives a QtWindow over a real QWidget or QDialog and checks what Qt then reports for its
 * geometry, state, title, cursor, stay-on-top flag, focus and modality. Geometry goes in and comes
 * out in twips for the outer frame. The fixture's Pixels converts twips with the widget's
 * horizontal DPI, so expected frames can be compared with frameGeometry. Frame checks poll through
 * FrameBecomes, because the window manager applies requests some time after they are made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt/QtTextBox.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/Twips.h"

namespace platform::qt {
namespace {

class WindowTest : public testing::Test {
protected:
    // A fatal assertion here only returns from this helper, so the calling test carries on even if
    // the window was never exposed. processEvents then lets pending geometry and state events
    // land.
    void ShowAndSettle() {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        QApplication::processEvents();
    }
    // Dereferences the optional from TwipsToPixels unchecked, so it only suits twip values that
    // convert; the x DPI serves heights as well.
    int Pixels(double twips) const { return *TwipsToPixels(twips, DpiOf(&widget).x); }
    // Under a real window manager the frame follows a request a moment later.
    bool FrameBecomes(const QRect& outer) {
        // Polls for up to 2000 ms and returns false if the frame never matches, so a wrong
        // placement fails the check rather than hanging.
        return QTest::qWaitFor([&] { return widget.frameGeometry() == outer; }, 2000);
    }
    QMargins Frame() const { return widget.windowHandle()->frameMargins(); }

    // Declared before window so it is built first and outlives the QtWindow that holds its
    // address.
    QWidget widget;
    QtWindow window{&widget};
};

TEST_F(WindowTest, OuterFrameAskedForBeforeShowReadsBackAndIsWhereTheFrameEndsUp) {
    // Before show, Left and Width read back the request itself, and after show they must still
    // return it exactly.
    ASSERT_TRUE(window.Move(3017, 2971, 6841, 5189));
    EXPECT_EQ(window.Left(), 3017);
    EXPECT_EQ(window.Width(), 6841);
    ShowAndSettle();
    EXPECT_TRUE(FrameBecomes(QRect(Pixels(3017), Pixels(2971), Pixels(6841), Pixels(5189))));
    EXPECT_EQ(window.Left(), 3017);
    EXPECT_EQ(window.Top(), 2971);
    EXPECT_EQ(window.Width(), 6841);
    EXPECT_EQ(window.Height(), 5189);
    // ScaleWidth is the client width in twips: the outer pixel width less the left and right frame
    // margins, times twips per pixel.
    const double twipsPerPixel = kTwipsPerInch / DpiOf(&widget).x;
    EXPECT_EQ(window.ScaleWidth(),
              (Pixels(6841) - Frame().left() - Frame().right()) * twipsPerPixel);
}

TEST_F(WindowTest, MovingAShownWindowPlacesItsFrame) {
    ShowAndSettle();
    ASSERT_TRUE(window.SetLeft(1500));
    ASSERT_TRUE(window.SetTop(750));
    ASSERT_TRUE(window.SetWidth(4500));
    ASSERT_TRUE(window.SetHeight(3000));
    EXPECT_TRUE(FrameBecomes(QRect(Pixels(1500), Pixels(750), Pixels(4500), Pixels(3000))));
    EXPECT_EQ(window.Width(), 4500);
}

// A refused Move changes nothing, so Left stays 0 rather than taking the 15 passed with the bad
// height.
TEST_F(WindowTest, NegativeSizesAreRefused) {
    ASSERT_TRUE(window.Move(0, 0, 3000, 3000));
    EXPECT_FALSE(window.SetWidth(-1));
    EXPECT_FALSE(window.Move(15, 15, 3000, -15));
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Height(), 3000);
}

// Once maximised (state 2), placement requests fail and Width reports the real frame width in
// twips, not the 3000 asked for.
TEST_F(WindowTest, AMaximisedWindowRefusesToBeMovedAndReportsItsFrame) {
    ASSERT_TRUE(window.Move(1500, 1500, 3000, 3000));
    ASSERT_TRUE(window.SetWindowState(2));
    ShowAndSettle();
    EXPECT_FALSE(window.SetLeft(0));
    EXPECT_FALSE(window.Move(0, 0, 1500, 1500));
    EXPECT_EQ(window.Width(), widget.frameGeometry().width() * kTwipsPerInch / DpiOf(&widget).x);
}

struct StateCase {
    std::int16_t state;
    Qt::WindowState qtState;
};

class WindowStates : public WindowTest, public testing::WithParamInterface<StateCase> {};

// WindowNoState is zero, so the bitwise test can never pass for it; the second operand accepts
// state 0.
TEST_P(WindowStates, MapToQtStatesBeforeAndAfterShow) {
    ASSERT_TRUE(window.SetWindowState(GetParam().state));
    EXPECT_EQ(window.GetWindowState(), GetParam().state);
    widget.show();
    QApplication::processEvents();
    EXPECT_TRUE(widget.windowState() & GetParam().qtState ||
                GetParam().qtState == Qt::WindowNoState);
    EXPECT_EQ(window.GetWindowState(), GetParam().state);
    ASSERT_TRUE(window.SetWindowState(0));
    EXPECT_EQ(window.GetWindowState(), 0);
}

INSTANTIATE_TEST_SUITE_P(States, WindowStates,
                         testing::Values(StateCase{0, Qt::WindowNoState},
                                         StateCase{1, Qt::WindowMinimized},
                                         StateCase{2, Qt::WindowMaximized}));

// Only codes 0 to 2 are taken, and a refused code leaves the state at 0.
TEST_F(WindowTest, OtherStatesAreRefused) {
    EXPECT_FALSE(window.SetWindowState(3));
    EXPECT_FALSE(window.SetWindowState(-1));
    EXPECT_EQ(window.GetWindowState(), 0);
}

// A fixed 200 ms wait takes the place of the exposure wait; restoring with state 0 must then apply
// the frame asked for before show.
TEST_F(WindowTest, AWindowStartedMinimisedStaysSoAndTakesItsFrameWhenRestored) {
    ASSERT_TRUE(window.Move(3015, 2970, 6840, 5190));
    ASSERT_TRUE(window.SetWindowState(1));
    widget.show();
    QTest::qWait(200);
    EXPECT_EQ(window.GetWindowState(), 1);
    EXPECT_EQ(window.Left(), 3015);
    ASSERT_TRUE(window.SetWindowState(0));
    EXPECT_TRUE(FrameBecomes(QRect(Pixels(3015), Pixels(2970), Pixels(6840), Pixels(5190))));
    EXPECT_EQ(window.Height(), 5190);
}

// Qt keeps the maximised bit beneath the minimised one, while GetWindowState reports only code 1.
TEST_F(WindowTest, MinimisingAMaximisedWindowKeepsItMaximisedBeneath) {
    ASSERT_TRUE(window.SetWindowState(2));
    ASSERT_TRUE(window.SetWindowState(1));
    EXPECT_EQ(window.GetWindowState(), 1);
    EXPECT_TRUE(widget.windowState() & Qt::WindowMaximized);
}

// QWidget treats "[*]" in a title as its modified placeholder; the native title must keep it, and
// the ampersand, literally.
TEST_F(WindowTest, CaptionIsShownAsWritten) {
    window.SetCaption(u"Note [*] & co");
    EXPECT_EQ(window.Caption(), u"Note [*] & co");
    ShowAndSettle();
    EXPECT_EQ(widget.windowHandle()->title(), QStringLiteral("Note [*] & co"));
}

TEST_F(WindowTest, HourglassPointerIsTheWindowsUntilReset) {
    window.SetMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
    window.SetMousePointer(MousePointer::Default);
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
}

// The test never calls show, so setting the band must show the window itself. Clearing the band
// must keep visibility, frame and native window id.
TEST_F(WindowTest, TopmostBandShowsTheWindowAndKeepsItsPlaceAndNativeWindow) {
    ASSERT_TRUE(window.Move(1500, 1500, 4500, 3000));
    window.SetTopmostBand(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_TRUE(widget.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(widget.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    const QRect placed = widget.frameGeometry();
    const WId native = widget.winId();

    window.SetTopmostBand(false);
    QApplication::processEvents();
    EXPECT_FALSE(widget.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(widget.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.frameGeometry(), placed);
    EXPECT_EQ(widget.winId(), native);
}

// setActiveWindow lets the later setFocus calls move focus at once. A QtTextBox's ExactTextEdit
// and a plain QLineEdit both count as text boxes; the button does not.
TEST_F(WindowTest, ActiveControlIsTextBoxFollowsTheFocus) {
    auto* edit = new ExactTextEdit(&widget);
    QtTextBox box(*edit);
    auto* line = new QLineEdit(&widget);
    auto* button = new QPushButton(&widget);
    ShowAndSettle();
    QApplication::setActiveWindow(&widget);
    button->setFocus();
    EXPECT_FALSE(window.ActiveControlIsTextBox());
    box.SetFocus();
    EXPECT_TRUE(window.ActiveControlIsTextBox());
    line->setFocus();
    EXPECT_TRUE(window.ActiveControlIsTextBox());
}

// The zero-delay timer fires inside the loop that ShowModal runs, and Unload must end that loop,
// or ShowModal never returns.
TEST(ModalWindow, ADialogShownModalReturnsWhenUnloaded) {
    QDialog dialog;
    QtWindow window(&dialog);
    bool wasModal = false;
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = dialog.isModal() && dialog.isVisible();
        window.Unload();
    });
    window.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.isVisible());
}

// A widget that is not a QDialog must be shown application-modal.
TEST(ModalWindow, APlainWidgetShownModalReturnsWhenUnloaded) {
    QWidget widget;
    QtWindow window(&widget);
    bool wasModal = false;
    QTimer::singleShot(0, &widget, [&] {
        wasModal = widget.windowModality() == Qt::ApplicationModal && widget.isVisible();
        window.Unload();
    });
    window.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(widget.isVisible());
}

}  // namespace
}  // namespace platform::qt
