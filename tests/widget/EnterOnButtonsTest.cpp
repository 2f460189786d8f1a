/*
 * Drives the main window and the about box with real key presses to check that Enter on a focused
 * button clicks it, and that in the find dialog Enter reaches the default Chercher unless Annuler
 * holds the focus. The fixture tests read the counters of the in-memory services to see which
 * button acted. Each modal dialog is played from a zero-delay timer, which fires only once the
 * modal loop runs, and that lambda closes the dialog itself so the blocking show call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "about/qt/Feuille2Window.h"
#include "support/QtMainWindowOverMemory.h"

namespace {

// A button that holds the focus answers Enter as it answers Space, default button or not.

class MainWindowButtons : public testing::Test, protected widgettests::QtMainWindowOverMemory {
protected:
    // Matches the exact text, access-key ampersand included; a missing caption records a non-fatal
    // failure and returns null.
    QPushButton* Button(const QString& caption) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }

    void EnterOn(QPushButton* button) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    }
};

TEST_F(MainWindowButtons, EnterOnTheFocusedCopyrightButtonOpensTheAboutBox) {
    EnterOn(Button(QStringLiteral("©")));
    EXPECT_EQ(aboutBoxes.created, 1);
    EXPECT_EQ(memory.app.ends, 0);
}

TEST_F(MainWindowButtons, EnterOnTheFocusedQuitButtonEndsTheProgram) {
    QPushButton* quit = Button(QStringLiteral("&Quitter"));
    EnterOn(quit);
    EXPECT_EQ(memory.app.ends, 1);
    EXPECT_EQ(aboutBoxes.created, 0);
}

TEST(AboutBoxButton, EnterOnTheFocusedOkClosesTheBoxAndEscStillDoesNot) {
    QWidget mainWidget;
    platform::qt::QtWindow mainForm(&mainWidget);
    about::qt::Feuille2Window box(&mainWidget, mainForm);
    box.Logic().Form_Load();
    bool openAfterEsc = false;
    bool openAfterEnter = true;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(box.OkButton(), Qt::Key_Escape);
        openAfterEsc = box.isVisible();
        ASSERT_EQ(box.focusWidget(), box.OkButton());
        QTest::keyClick(box.OkButton(), Qt::Key_Return);
        openAfterEnter = box.isVisible();
        if (openAfterEnter) {
            // If Enter left the box open, closing it here still lets ShowModal return so the test
            // ends.
            box.close();
        }
    });
    // Blocks until the box closes; the timer above runs inside this modal loop.
    box.Logic().Form().ShowModal();
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(openAfterEnter);
    EXPECT_FALSE(box.OkButton()->isDefault());
}

// The find dialog: Chercher is the default button, so Enter presses it from the search box
// and the check box; Annuler answers Enter only while it holds the focus.
struct FindDialogEnterCase {
    const char* name;
    QWidget& (*focus)(search::qt::FrmFindWindow&);
    bool searched;
    bool closed;
};

class FindDialogEnter : public MainWindowButtons,
                        public testing::WithParamInterface<FindDialogEnterCase> {};

TEST_P(FindDialogEnter, PressesTheFocusedButtonElseChercher) {
    window.Note().SetText(u"abcabc");
    bool closed = false;
    QTimer::singleShot(0, [&] {
        // By the time the timer fires, the dialog opened by ShowFindDialog is the active modal
        // widget.
        auto* dialog = qobject_cast<search::qt::FrmFindWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(&dialog->SearchBox(), QStringLiteral("bc"));
        QWidget& focus = GetParam().focus(*dialog);
        focus.setFocus();
        QTest::keyClick(&focus, Qt::Key_Return);
        closed = !dialog->isVisible();
        if (!closed) {
            dialog->close();
        }
    });
    window.Logic().ShowFindDialog();
    EXPECT_EQ(closed, GetParam().closed);
    // Searching "bc" down from the start of "abcabc" selects positions 1 and 2, so SelStart 1 and
    // SelLength 2; with no search the selection stays at 0, 0.
    EXPECT_EQ(window.Note().SelStart(), GetParam().searched ? 1 : 0);
    EXPECT_EQ(window.Note().SelLength(), GetParam().searched ? 2 : 0);
    // Only Chercher and Annuler store the typed text.
    EXPECT_EQ(state.Search.FindText, u"bc");
}

// The button cases show that a focused button wins over the default; the search box and check box
// cases show Enter reaching Chercher from controls that are not buttons.
const FindDialogEnterCase kFindDialogCases[] = {
    {"SearchBox", [](search::qt::FrmFindWindow& d) -> QWidget& { return d.SearchBox(); }, true,
     false},
    {"MatchCase", [](search::qt::FrmFindWindow& d) -> QWidget& { return d.MatchCaseBox(); }, true,
     false},
    {"Chercher", [](search::qt::FrmFindWindow& d) -> QWidget& { return d.FindButton(); }, true,
     false},
    {"Annuler", [](search::qt::FrmFindWindow& d) -> QWidget& { return d.CancelButton(); }, false,
     true},
};

INSTANTIATE_TEST_SUITE_P(Focus, FindDialogEnter, testing::ValuesIn(kFindDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
