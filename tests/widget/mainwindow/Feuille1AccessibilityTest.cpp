#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QString>

#include "support/RealMainWindow.h"

namespace {

// The main window as an assistive technology meets it.
class Feuille1Accessibility : public widgettests::RealMainWindow {
protected:
    QPushButton* Button(const QString& caption) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                return button;
            }
        }
        return nullptr;
    }
};

struct Exposed {
    const char* what;
    QAccessible::Role role;
    const char* name;
};

TEST_F(Feuille1Accessibility, EachControlSaysWhatItIsAndDoes) {
    QWidget* note = window.Note().Widget();
    QWidget* copyright = Button(QString::fromUtf8("\u00a9"));
    QWidget* quit = Button(QStringLiteral("&Quitter"));
    ASSERT_NE(copyright, nullptr);
    ASSERT_NE(quit, nullptr);
    QWidget* bar = quit->parentWidget();
    // The frame, so that a screen reader takes it for the application's window; the bar a
    // panel inside it, not a frame of its own whose focus it would keep quiet about.
    const std::pair<QWidget*, Exposed> expected[] = {
        {&window, {"window", QAccessible::Window, "Papirel"}},
        {note, {"note", QAccessible::EditableText, "Note"}},
        {bar, {"bar", QAccessible::Pane, "Boutons"}},
        {copyright, {"\u00a9", QAccessible::Button, "\u00c0 propos de Papirel"}},
        {quit, {"Quitter", QAccessible::Button, "Quitter"}},
    };
    for (const auto& [widget, exposed] : expected) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << exposed.what;
        EXPECT_EQ(face->role(), exposed.role) << exposed.what;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(exposed.name)) << exposed.what;
    }
    // The bar is inside the window, and the buttons inside the bar.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->parent(),
              QAccessible::queryAccessibleInterface(&window));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(quit)->parent(),
              QAccessible::queryAccessibleInterface(bar));
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(copyright)->text(QAccessible::Description).isEmpty());
}

}  // namespace
