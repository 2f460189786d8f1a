/*
 * Checks QtWindow's popup menu by opening it for real and pressing keys from a zero-delay timer
 * that runs while the popup is up. PopupMenu returns the index of the chosen item, or nothing. A
 * last test checks that a window can take its icon from another QtWindow.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/QtWindow.h"

namespace platform::qt {
namespace {

// What the user sees of the open popup, and the key the user then presses in it.
struct SeenMenu {
    QStringList texts;
    QList<bool> enabled;
    QList<bool> separators;
};

class PopupMenuTest : public testing::Test {
protected:
    PopupMenuTest() {
        widget.resize(300, 200);
        widget.show();
        menu.caption = u"&Edition";
        // The "-" item becomes a separator, and Coller starts disabled.
        menu.items = {{u"&Annuler"}, {u"-"}, {u"Cop&ier"}, {u"C&oller", false}};
    }

    // Opens the menu; once it is up, notes what it shows and presses `key` in it. A key that
    // chooses nothing leaves the menu open: Esc then closes it.
    std::optional<int> OpenAndPress(int key) {
        QTimer::singleShot(0, [this, key] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup == nullptr) {
                return;
            }
            // These are read once the popup is up, so they reflect what onClick changed before the
            // menu was shown.
            for (const QAction* action : popup->actions()) {
                seen.texts << action->text();
                seen.enabled << action->isEnabled();
                seen.separators << action->isSeparator();
            }
            QTest::keyClick(popup, static_cast<Qt::Key>(key));
            stayedOpen = popup->isVisible();
            if (stayedOpen) {
                // Without Esc a popup left open would keep PopupMenu from returning.
                QTest::keyClick(popup, Qt::Key_Escape);
            }
        });
        return window.PopupMenu(menu);
    }

    QWidget widget;
    QtWindow window{&widget};
    Menu menu;
    SeenMenu seen;
    bool stayedOpen = false;
};

TEST_F(PopupMenuTest, ShowsTheItemsAsTheClickEventLeftThem) {
    menu.onClick = [this] {
        menu.items[0].enabled = false;
        menu.items[3].enabled = true;
    };
    EXPECT_EQ(OpenAndPress(Qt::Key_Escape), std::nullopt);
    // The separator shows as empty text, and the enabled states are those onClick left.
    EXPECT_EQ(seen.texts, (QStringList{QStringLiteral("&Annuler"), QString(),
                                       QStringLiteral("Cop&ier"), QStringLiteral("C&oller")}));
    EXPECT_EQ(seen.separators, (QList<bool>{false, true, false, false}));
    EXPECT_EQ(seen.enabled, (QList<bool>{false, true, true, true}));
}

TEST_F(PopupMenuTest, AccessKeyChoosesItsItemByIndex) {
    // Indexes count the separator, so Cop&ier is item 2.
    EXPECT_EQ(OpenAndPress(Qt::Key_I), 2);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(OpenAndPress(Qt::Key_A), 0);
}

TEST_F(PopupMenuTest, DisabledItemCannotBeChosen) {
    // O is Coller's key, but Coller is disabled, so nothing is chosen until Esc closes the menu.
    EXPECT_EQ(OpenAndPress(Qt::Key_O), std::nullopt);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(WindowIcon, IsTakenFromAnotherQtWindow) {
    QWidget mainWidget;
    QPixmap pixels(16, 16);
    pixels.fill(Qt::red);
    mainWidget.setWindowIcon(QIcon(pixels));
    QWidget otherWidget;
    QtWindow main(&mainWidget);
    QtWindow other(&otherWidget);
    other.SetIconFrom(main);
    EXPECT_EQ(otherWidget.windowIcon().cacheKey(), mainWidget.windowIcon().cacheKey());
}

}  // namespace
}  // namespace platform::qt
