/*
 * Checks the Qt find dialog in two ways: alone, against its design table of twips turned into the
 * pixels of its screen, and over the real main window with in-memory services, where each test
 * opens it through the main window's find routine and plays the user from a timer while it is
 * modal. The main-window tests read back what closing the dialog left in state.Search: text, match
 * case, direction and position. Each opening must end with the dialog closed, or the modal call
 * never returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/qt/Twips.h"
#include "search/qt/FrmFindWindow.h"
#include "support/QtMainWindowOverMemory.h"

namespace search::qt {
namespace {

using platform::Text;

// Twips of the design table to the pixels of the screen the dialog stands on.
QRect PixelsOf(const QWidget& widget, double left, double top, double width, double height) {
    // The horizontal dpi serves both axes. For example, at 96 dpi with 1440 twips to the inch,
    // 4950 twips give 330 pixels, rounded to the nearest by lround.
    const double dpi = platform::qt::DpiOf(&widget).x;
    const auto px = [dpi](double twips) {
        return static_cast<int>(std::lround(twips * dpi / platform::qt::kTwipsPerInch));
    };
    return QRect(px(left), px(top), px(width), px(height));
}

class FrmFindDesign : public testing::Test {
protected:
    // Built without a parent; the design tests only read its properties.
    FrmFindWindow dialog{nullptr};
};

TEST_F(FrmFindDesign, IsAFixedDialogOfItsDesignSizeWithACloseBoxOnly) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Chercher"));
    // The dialog's own size, without the window frame, matches the designed client area.
    EXPECT_EQ(QRect(QPoint(), dialog.size()), PixelsOf(dialog, 0, 0, 4950, 1395));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

struct ControlCase {
    const char* name;
    QWidget& (*widget)(FrmFindWindow&);
    double left, top, width, height;
    const char16_t* caption;
    const char16_t* tooltip;
};

// Positions are in the parent's coordinates: the option buttons stand inside the direction frame,
// so their 240, 240 is measured from the frame's corner.
const ControlCase kControls[] = {
    {"Text1", [](FrmFindWindow& d) -> QWidget& { return d.SearchBox(); }, 1200, 195, 2415, 285, u"",
     u"Texte à chercher"},
    {"cmdFind", [](FrmFindWindow& d) -> QWidget& { return d.FindButton(); }, 3720, 195, 1092, 372,
     u"&Chercher", u"Commence la recherche"},
    {"cmdcancel", [](FrmFindWindow& d) -> QWidget& { return d.CancelButton(); }, 3720, 795, 1092,
     372, u"Annuler", u"Retourner au Bloc-notes"},
    {"chkCase", [](FrmFindWindow& d) -> QWidget& { return d.MatchCaseBox(); }, 120, 705, 1335, 495,
     u"Respecter &la casse", u"Respect des majuscules et des minuscules"},
    {"Frame1", [](FrmFindWindow& d) -> QWidget& { return d.DirectionFrame(); }, 1560, 705, 2052,
     612, u"Direction", u""},
    {"optDirection0", [](FrmFindWindow& d) -> QWidget& { return d.Option(0); }, 240, 240, 855, 252,
     u"&Haut", u"Recherche jusqu'au début du document"},
    {"optDirection1", [](FrmFindWindow& d) -> QWidget& { return d.Option(1); }, 1080, 240, 852, 252,
     u"&Bas", u"Recherche jusqu'à la fin du document"},
    {"Label1", [](FrmFindWindow& d) -> QWidget& { return d.SearchLabel(); }, 120, 195, 1095, 255,
     u"&Rechercher :", u""},
};

// Picks the caption property by widget kind; the search box, the only line edit in the table,
// reaches the last cast.
QString CaptionOf(QWidget& widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        return frame->title();
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text();
    }
    return qobject_cast<QLineEdit*>(&widget)->text();
}

class FrmFindControls : public FrmFindDesign, public testing::WithParamInterface<ControlCase> {};

TEST_P(FrmFindControls, StandsAtItsPlaceWithItsCaptionAndTooltip) {
    const ControlCase& c = GetParam();
    QWidget& widget = c.widget(dialog);
    EXPECT_EQ(widget.geometry(), PixelsOf(dialog, c.left, c.top, c.width, c.height));
    EXPECT_EQ(CaptionOf(widget), QString::fromUtf16(c.caption));
    EXPECT_EQ(widget.toolTip(), QString::fromUtf16(c.tooltip));
}

INSTANTIATE_TEST_SUITE_P(Table, FrmFindControls, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmFindDesign, OptionsStandInTheirFrameAndDownIsChosen) {
    EXPECT_EQ(dialog.Option(0).parentWidget(), &dialog.DirectionFrame());
    EXPECT_EQ(dialog.Option(1).parentWidget(), &dialog.DirectionFrame());
    EXPECT_TRUE(dialog.Option(1).isChecked());
    EXPECT_FALSE(dialog.Option(0).isChecked());
    EXPECT_FALSE(dialog.MatchCaseBox().isChecked());
    EXPECT_TRUE(dialog.SearchBox().text().isEmpty());
}

TEST_F(FrmFindDesign, TabOrderDefaultButtonAndTheLabelsAccessKey) {
    std::vector<QWidget*> order;
    QWidget* widget = &dialog.SearchBox();
    do {
        // Only widgets that take Tab focus count, so the label and the frame drop out of the
        // chain.
        if (widget->focusPolicy() & Qt::TabFocus) {
            order.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != &dialog.SearchBox());
    const std::vector<QWidget*> expected{&dialog.SearchBox(),    &dialog.FindButton(),
                                         &dialog.CancelButton(), &dialog.MatchCaseBox(),
                                         &dialog.Option(0),      &dialog.Option(1)};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(dialog.FindButton().isDefault());
    EXPECT_FALSE(dialog.CancelButton().isDefault());
    // With the search box as buddy, the label's access key moves the focus to it.
    EXPECT_EQ(dialog.SearchLabel().buddy(), &dialog.SearchBox());
}

// The real main window over the in-memory services, with the Qt find dialog: each test opens
// the dialog with Shift+F3's routine and plays the user while it is modal.
class FindDialogOverMainWindow : public testing::Test,
                                 protected widgettests::QtMainWindowOverMemory {
protected:
    // Runs `act` on the dialog once it is shown; `act` must close it.
    void Open(const std::function<void(FrmFindWindow&)>& act) {
        // The lambda runs inside the modal loop that ShowFindDialog starts. Capturing act by
        // reference holds because Open returns only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmFindWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // Closing a dialog that act left open keeps ShowFindDialog from blocking forever, and
            // it flags the test.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->close();
            }
        });
        window.Logic().ShowFindDialog();
    }

    static void Type(QWidget& widget, const QString& keys) { QTest::keyClicks(&widget, keys); }

    Module1& Search() { return state.Search; }
};

TEST_F(FindDialogOverMainWindow, FindIsEnabledOnlyWhileThereIsSomethingToFind) {
    Open([&](FrmFindWindow& dialog) {
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.parentWidget(), &window);
        EXPECT_EQ(dialog.windowIcon().cacheKey(), window.windowIcon().cacheKey());
        EXPECT_FALSE(dialog.FindButton().isEnabled());
        Type(dialog.SearchBox(), QStringLiteral("ab"));
        EXPECT_TRUE(dialog.FindButton().isEnabled());
        QTest::keyClick(&dialog.SearchBox(), Qt::Key_Backspace);
        QTest::keyClick(&dialog.SearchBox(), Qt::Key_Backspace);
        EXPECT_FALSE(dialog.FindButton().isEnabled());
        QTest::keyClick(&dialog.SearchBox(), Qt::Key_Escape);
    });
    // Esc stores the box's text, which the two backspaces emptied again.
    EXPECT_EQ(Search().FindText, u"");
}

TEST_F(FindDialogOverMainWindow, EnterSearchesOnAndTheDialogStaysOpen) {
    window.Note().SetText(u"abcabc");
    Open([&](FrmFindWindow& dialog) {
        Type(dialog.SearchBox(), QStringLiteral("abc"));
        // Enter presses the default Chercher. In "abcabc" the first search selects 0 to 3 and the
        // second selects 3 to 6. The third finds nothing more and reports it through the in-memory
        // message service, so no real box blocks the test.
        QTest::keyClick(&dialog.SearchBox(), Qt::Key_Return);
        QTest::keyClick(&dialog.SearchBox(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(window.Note().SelStart(), 3);
        EXPECT_EQ(window.Note().SelLength(), 3);
        QTest::keyClick(&dialog.SearchBox(), Qt::Key_Return);
        ASSERT_EQ(memory.messages.shown.size(), 1u);
        EXPECT_EQ(memory.messages.shown[0].prompt, u"Impossible de trouver \"abc\"");
        dialog.CancelButton().click();
    });
    EXPECT_EQ(Search().FindText, u"abc");
}

TEST_F(FindDialogOverMainWindow, ALongSelectionPrefillsTheSearchBoxInFull) {
    const Text longText(40000, u'x');
    window.Note().SetText(longText + u"y");
    // A SelLength of 40000 covers the x's and leaves out the final y.
    window.Note().SetSelLength(40000);
    Open([&](FrmFindWindow& dialog) {
        EXPECT_EQ(dialog.SearchBox().GetText(), longText);
        EXPECT_EQ(dialog.SearchBox().SelLength(), 40000);
        dialog.CancelButton().click();
    });
    EXPECT_EQ(Search().FindText, longText);
}

struct CloseCase {
    const char* name;
    void (*close)(FrmFindWindow&);
    const char16_t* findTextAfter;
};

class FindDialogClosing : public FindDialogOverMainWindow,
                          public testing::WithParamInterface<CloseCase> {};

// Typing replaces the text shown at opening, because the dialog selects it all.
TEST_P(FindDialogClosing, StoresTheTypedTextOnlyThroughAnnulerOrEsc) {
    Search().FindText = u"old";
    Open([&](FrmFindWindow& dialog) {
        EXPECT_EQ(dialog.SearchBox().selectedText(), QStringLiteral("old"));
        Type(dialog.SearchBox(), QStringLiteral("new"));
        dialog.MatchCaseBox().click();
        dialog.Option(0).click();
        // Match case and the up option change before closing, so the test can see them stored
        // whichever way the dialog closes.
        GetParam().close(dialog);
    });
    // Only the search text depends on the way of closing; the check box, the direction and
    // FindPlaced come out the same in all three cases.
    EXPECT_EQ(Search().FindText, GetParam().findTextAfter);
    EXPECT_EQ(Search().FindMatchCase, 1);
    EXPECT_EQ(Search().FindDirection, 0);
    EXPECT_EQ(Search().FindPlaced, -1);

    // A second opening shows the stored state back.
    Open([&](FrmFindWindow& dialog) {
        EXPECT_TRUE(dialog.MatchCaseBox().isChecked());
        EXPECT_TRUE(dialog.Option(0).isChecked());
        EXPECT_EQ(dialog.SearchBox().text(), QString::fromStdU16String(Search().FindText));
        dialog.close();
    });
}

const CloseCase kCloseCases[] = {
    {"Annuler", [](FrmFindWindow& dialog) { dialog.CancelButton().click(); }, u"new"},
    {"Esc", [](FrmFindWindow& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, u"new"},
    {"CloseBox", [](FrmFindWindow& dialog) { dialog.close(); }, u"old"},
};

INSTANTIATE_TEST_SUITE_P(Ways, FindDialogClosing, testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindDialogOverMainWindow, OpensCentredOverTheMainWindowThenWhereItWasClosed) {
    platform::qt::QtWindow& main = window.Form();
    Open([&](FrmFindWindow& dialog) {
        // Placed before it is shown, the dialog is measured with the frame the window manager
        // gave the main window around its client area of 4950 by 1395, and centred so.
        platform::qt::QtWindow& form = dialog.Form();
        // The dialog is measured before it is shown, so its frame, outer size minus client scale,
        // is taken equal to the main window's.
        EXPECT_EQ(form.Width() - form.ScaleWidth(), main.Width() - main.ScaleWidth());
        EXPECT_EQ(form.Height() - form.ScaleHeight(), main.Height() - main.ScaleHeight());
        EXPECT_EQ(form.ScaleWidth(), 4950);
        // This is centring with integer halving: for a main window 7000 twips wide and a dialog of
        // 5100, the dialog's left lies 950 twips right of the main window's.
        EXPECT_EQ(form.Left(), main.Left() + (main.Width() - form.Width()) / 2);
        EXPECT_EQ(form.Top(), main.Top() + (main.Height() - form.Height()) / 2);
        form.SetLeft(1500);
        form.SetTop(1800);
        dialog.close();
    });
    EXPECT_EQ(Search().FindLeft, 1500);
    EXPECT_EQ(Search().FindTop, 1800);

    // If the dialog were still centred, it would follow this 3000-twip move; instead it opens at
    // the stored place.
    main.SetLeft(main.Left() + 3000);
    Open([&](FrmFindWindow& dialog) {
        EXPECT_EQ(dialog.Form().Left(), 1500);
        EXPECT_EQ(dialog.Form().Top(), 1800);
        EXPECT_EQ(dialog.pos(), PixelsOf(dialog, 1500, 1800, 0, 0).topLeft());
        dialog.close();
    });
}

TEST_F(FindDialogOverMainWindow, MainWindowLeavesTheTopmostBandWhileTheDialogIsOpen) {
    // The fixture starts with the main window on top, so there is a flag to see removed and
    // restored.
    ASSERT_NE(state.Global.AlwaysOnTop, 0);
    ASSERT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Open([&](FrmFindWindow& dialog) {
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        dialog.close();
    });
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
}  // namespace search::qt
