/*
 * Checks that QtLineEdit keeps its selection after it loses the focus, and which font, colour and
 * tag values its setters accept.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/qt/QtLineEdit.h"

namespace platform::qt {
namespace {

class LineEdit : public testing::Test {
protected:
    QtLineEdit box;
};

TEST_F(LineEdit, KeepsItsSelectionWhenTheFocusMovesOn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QtLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    layout->addWidget(edit);
    layout->addWidget(button);
    window.show();
    // The window must be exposed and active, or the focus changes below would not take effect.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    edit->SetText(u"abcdef");
    edit->SetFocus();
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    button->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(edit->HasFocus());
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 3);
    // The cursor stands at the selection's end: 1 + 3 = 4.
    EXPECT_EQ(edit->cursorPosition(), 4);
}

TEST_F(LineEdit, FontAndColoursFollowTheTextBoxRules) {
    // The setters report by their result whether the value was taken.
    EXPECT_FALSE(box.SetFontSize(0));
    EXPECT_FALSE(box.SetFontSize(1639));
    EXPECT_TRUE(box.SetFontSize(12));
    EXPECT_EQ(box.FontSize(), 12);
    EXPECT_FALSE(box.SetFontName(u"papirel-no-such-family"));
    box.SetBackColor(Rgb{255, 255, 0});
    EXPECT_EQ(box.BackColor(), (Rgb{255, 255, 0}));
    box.SetTag(u"True");
    EXPECT_EQ(box.Tag(), u"True");
}

}  // namespace
}  // namespace platform::qt
