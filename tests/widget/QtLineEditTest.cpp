#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/memory/MemoryTextBox.h"
#include "platform/qt/QtLineEdit.h"

namespace platform::qt {
namespace {

class LineEdit : public testing::Test {
protected:
    QtLineEdit box;
};

TEST_F(LineEdit, SelectionIsAStartAndALengthAsTheProgramSetsThem) {
    box.SetText(u"un mot");
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    box.SetSelStart(3);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 3);
    EXPECT_EQ(box.SelText(), u"mot");

    box.SetSelLength(99);
    EXPECT_EQ(box.SelLength(), 3) << "a length beyond the text stops at its end";
    box.SetSelStart(99);
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(LineEdit, SelTextReplacesTheSelectionOrInsertsAtTheCaret) {
    box.SetText(u"un mot");
    box.SetSelStart(3);
    box.SetSelLength(3);
    box.SetSelText(u"autre");
    EXPECT_EQ(box.GetText(), u"un autre");
    EXPECT_EQ(box.SelStart(), 8);
    box.SetSelStart(0);
    box.SetSelText(u">");
    EXPECT_EQ(box.GetText(), u">un autre");
    EXPECT_EQ(box.TextLength(), 9);
}

// No length limit of its own, like the in-memory box that stands in for it in the unit tests.
TEST_F(LineEdit, TakesATextOfAnyLengthLikeTheMemoryBox) {
    const Text longText(40000, u'x');
    memory::MemoryTextBox fake;
    for (TextBox* textBox : {static_cast<TextBox*>(&box), static_cast<TextBox*>(&fake)}) {
        textBox->SetText(longText);
        EXPECT_EQ(textBox->TextLength(), 40000);
        textBox->SetSelStart(40000);
        textBox->SetSelText(u"y");
        EXPECT_EQ(textBox->GetText(), longText + u"y");
    }
}

TEST_F(LineEdit, ChangeEventOnlyForARealChange) {
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    box.SetText(u"abc");
    box.SetText(u"abc");
    EXPECT_EQ(changes.count(), 1);
    box.SetSelStart(1);
    box.SetSelLength(1);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(LineEdit, KeepsItsSelectionWhenTheFocusMovesOn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QtLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    layout->addWidget(edit);
    layout->addWidget(button);
    window.show();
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
    EXPECT_EQ(edit->cursorPosition(), 4);
}

TEST_F(LineEdit, FontAndColoursFollowTheTextBoxRules) {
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
