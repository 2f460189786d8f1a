#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "about/qt/Feuille2Window.h"
#include "mainwindow/qt/Feuille1Window.h"
#include "platform/memory/MemoryServices.h"
#include "search/FindDialogWindow.h"

namespace {

// The find dialog has no part in a right click.
std::unique_ptr<search::FindDialogWindow> UnusedFindDialog(const platform::Window& /*owner*/) {
    ADD_FAILURE() << "the find dialog was opened";
    return nullptr;
}

// Every popup menu that opened, with its entries, in order.
struct OpenedMenus {
    std::vector<QStringList> entries;
};

// The real main window over the in-memory services, on a system of the version given.
class EditPopupTest : public testing::TestWithParam<std::uint32_t> {
protected:
    EditPopupTest() {
        platform.os.version = GetParam();
        window.Start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.Note().SetText(u"hello world");
        window.Note().SetSelStart(0);
        window.Note().SetSelLength(5);
    }

    // Right-clicks on the note as the window system does it under X11: the press, then the
    // context menu event, then the release. Each popup menu that comes up meanwhile is noted,
    // then `key` is pressed in it (and Esc when that chose nothing).
    void RightClickAndPress(Qt::Key key) {
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this, key] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup == nullptr || !popup->isVisible()) {
                return;
            }
            QStringList texts;
            for (const QAction* action : popup->actions()) {
                texts << action->text();
            }
            opened.entries.push_back(texts);
            QTest::keyClick(popup, key);
            if (popup->isVisible()) {
                QTest::keyClick(popup, Qt::Key_Escape);
            }
        });
        watch.start();
        QWidget* viewport = window.Note().Widget()->viewport();
        const QPoint place(20, 10);
        QTest::mousePress(viewport, Qt::RightButton, {}, place);
        QContextMenuEvent contextMenu(QContextMenuEvent::Mouse, place,
                                      viewport->mapToGlobal(place));
        QApplication::sendEvent(viewport, &contextMenu);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, place);
        QTest::qWait(200);
    }

    platform::memory::MemoryPlatform platform;
    mainwindow::ProgramState state;
    mainwindow::qt::Feuille1Window window{
        platform.services(), state, {UnusedFindDialog, about::qt::BuildAboutBox}};
    OpenedMenus opened;
};

constexpr std::uint32_t kOldSystem = 3 | (10 << 8);
constexpr std::uint32_t kCurrentSystem = 6 | (1 << 8);

using OldSystem = EditPopupTest;
using CurrentSystem = EditPopupTest;

TEST_P(OldSystem, RightClickOpensOnlyTheEditMenuAndRunsTheChosenItem) {
    RightClickAndPress(Qt::Key_I);
    ASSERT_EQ(opened.entries.size(), 1U);
    EXPECT_EQ(opened.entries[0],
              (QStringList{QStringLiteral("&Annuler"), QString(), QStringLiteral("&Couper"),
                           QStringLiteral("Cop&ier"), QStringLiteral("C&oller"), QString(),
                           QString::fromUtf8("&Tout sélectionner"), QStringLiteral("&Supprimer"),
                           QStringLiteral("Vide&r Presse-papiers")}));
    EXPECT_EQ(platform.keys.sent, std::vector<platform::Text>{u"^C"});
}

TEST_P(CurrentSystem, RightClickLeavesTheBoxItsOwnMenu) {
    RightClickAndPress(Qt::Key_Escape);
    ASSERT_EQ(opened.entries.size(), 1U);
    EXPECT_FALSE(opened.entries[0].contains(QStringLiteral("Vide&r Presse-papiers")));
    EXPECT_TRUE(platform.keys.sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, OldSystem, testing::Values(kOldSystem));
INSTANTIATE_TEST_SUITE_P(Versions, CurrentSystem, testing::Values(kCurrentSystem));

}  // namespace
