/*
 * Drives the real main window with key presses and checks what each key changes: the note's text
 * and selection, its Tag, the shared state's globals, the in-memory files, the shown messages and
 * the stay-on-top hint. Press sends a key through the fixture, while QTest::keyClicks types
 * straight into the note widget. The Feuille1FontChooser fixture builds the window with the
 * qt.fonts argument, and its tests expect F11 to open a QFontDialog. A WhenModalOpens callback
 * inspects and answers that dialog before Press returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/QtMessageGuard.h"
#include "support/RealMainWindow.h"

namespace {

using platform::Rgb;
using platform::Text;

using widgettests::WhenModalOpens;

class Feuille1Keys : public widgettests::RealMainWindow {
protected:
    using RealMainWindow::RealMainWindow;
};

TEST_F(Feuille1Keys, TypedKeysArriveOnceAndShiftF1ThenCtrlF1ConvertAndGiveBack) {
    // Two letters, Return and two more must give exactly "ab\r\ncd": a key that arrived twice, or
    // a line break stored other than as CRLF, would change the text.
    QTest::keyClicks(window.Note().Widget(), QStringLiteral("ab"));
    Press(Qt::Key_Return);
    QTest::keyClicks(window.Note().Widget(), QStringLiteral("cd"));
    ASSERT_EQ(window.Note().GetText(), u"ab\r\ncd");

    // Shift+F1 turns each CRLF into <BR> and keeps the previous text in UndoText. Ctrl+F1 then
    // gives that text back and marks the note modified with Tag "True".
    Press(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(window.Note().GetText(), u"ab<BR>cd");
    EXPECT_EQ(state.Global.UndoText, u"ab\r\ncd");
    Press(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(window.Note().GetText(), u"ab\r\ncd");
    EXPECT_EQ(window.Note().Tag(), u"True");
}

TEST_F(Feuille1Keys, F2InsertsTheDateAtTheCaretAndF3SavesIt) {
    Press(Qt::Key_F2);
    const Text date = window.Note().GetText();
    // The note starts empty, so after F2 the date is the whole text, and it must be 10 characters
    // long.
    ASSERT_EQ(date.size(), 10u);
    Press(Qt::Key_F3);
    // A single F3 writes the file once, with the date's ASCII bytes, and the save sets Tag back to
    // "False".
    EXPECT_EQ(files.writes[state.Global.NotePath], 1);
    EXPECT_EQ(files.files[state.Global.NotePath], platform::ToAscii(date));
    EXPECT_EQ(window.Note().Tag(), u"False");
}

// The real program's log is Qt's message log: a failed save shows the same French message and
// leaves one warning that tells a full disk from a refusal.
TEST_F(Feuille1Keys, F3OnAFullDiskShowsTheSameMessageAndLogsWhy) {
    // For this object's lifetime, warnings of the "papirel.files" category are collected rather
    // than failing the test.
    widgettests::ExpectedQtWarnings log("papirel.files");
    QTest::keyClicks(window.Note().Widget(), QStringLiteral("texte"));
    // The first save fails on a full folder. The folder is then emptied and the file made
    // read-only, so the second save fails for another reason, code 13 instead of 28.
    files.fullFolders.insert(u"/opt/notes");
    Press(Qt::Key_F3);
    files.fullFolders.clear();
    files.readOnlyFiles.insert(state.Global.NotePath);
    Press(Qt::Key_F3);

    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& shown : messages.shown) {
        EXPECT_EQ(shown.prompt,
                  u"Erreur lors de la tentative de fermeture du fichier /opt/notes/papirel.txt.");
    }
    EXPECT_EQ(log.Received(),
              (std::vector<QString>{
                  QStringLiteral("writing \"/opt/notes/papirel.txt\" failed: No space left on "
                                 "device (code 28)"),
                  QStringLiteral("writing \"/opt/notes/papirel.txt\" failed: Permission denied "
                                 "(code 13)")}));
    // Both saves failed, so the note stays marked as modified.
    EXPECT_EQ(window.Note().Tag(), u"True");
}

TEST_F(Feuille1Keys, CtrlASelectsTheNoteFromTheQuitButtonAndTheNoteStillGetsTheKey) {
    window.Note().SetText(u"une note");
    // Takes the first QPushButton child found and gives it the focus, so that Ctrl+A starts away
    // from the note.
    auto* quit = window.findChild<QPushButton*>();
    ASSERT_NE(quit, nullptr);
    quit->setFocus();
    // Ctrl+A moves the focus to the note and selects all 8 characters of "une note" without typing
    // an "a".
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(window.Note().Widget()->hasFocus());
    EXPECT_EQ(window.Note().SelLength(), 8);
    EXPECT_EQ(window.Note().GetText(), u"une note");
}

TEST_F(Feuille1Keys, AppearanceKeysChangeTheRealBox) {
    // Two F4 presses from the start-up look leave a black background.
    Press(Qt::Key_F4);
    Press(Qt::Key_F4);
    EXPECT_EQ(window.Note().BackColor(), (Rgb{0, 0, 0}));
    Press(Qt::Key_F6);
    EXPECT_TRUE(window.Note().FontBold());
    // F9 sets size 12 both in the box and in FontSizePt. Appearance keys must not mark the note as
    // modified.
    Press(Qt::Key_F9);
    EXPECT_EQ(window.Note().FontSize(), 12);
    EXPECT_EQ(state.Global.FontSizePt, 12);
    EXPECT_NE(window.Note().Tag(), u"True");
}

TEST_F(Feuille1Keys, F12AndTheHelpBoxSwitchTheStayOnTopHint) {
    ASSERT_TRUE(Topmost());
    bool topmostWhileOpen = true;
    // Runs while the help box is open, to record whether the window was still on top at that
    // moment.
    messages.whileOpen = [&](const auto&) { topmostWhileOpen = Topmost(); };
    Press(Qt::Key_F1);
    ASSERT_EQ(messages.shown.size(), 1u);
    // F1 shows the help text. The hint is off while the box is open and comes back once it closes.
    EXPECT_TRUE(messages.shown[0].prompt.starts_with(u"F1 Affiche Aide.\r\n"));
    EXPECT_FALSE(topmostWhileOpen);
    EXPECT_TRUE(Topmost());

    // Each F12 switches the hint, so two presses bring it back on.
    Press(Qt::Key_F12);
    EXPECT_FALSE(Topmost());
    Press(Qt::Key_F12);
    EXPECT_TRUE(Topmost());
}

class Feuille1FontChooser : public Feuille1Keys {
protected:
    Feuille1FontChooser() : Feuille1Keys(&qt.fonts) {}
};

TEST_F(Feuille1FontChooser, F11OpensQtsChooserInFrenchAndTheChoiceReachesTheNote) {
    QString title;
    bool topmostWhileOpen = true;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        topmostWhileOpen = Topmost();
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(14);
        chosen.setItalic(true);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    Press(Qt::Key_F11);
    // The title must equal Qt's French translation and differ from the English source, which shows
    // that a translation is loaded.
    EXPECT_EQ(title, QCoreApplication::translate("QFontDialog", "Select Font"));
    EXPECT_NE(title, QStringLiteral("Select Font"));
    EXPECT_FALSE(topmostWhileOpen);
    EXPECT_TRUE(Topmost());
    EXPECT_EQ(window.Note().FontName(), u"DejaVu Serif");
    EXPECT_EQ(window.Note().FontSize(), 14);
    EXPECT_TRUE(window.Note().FontItalic());
    EXPECT_FALSE(window.Note().FontBold());
    EXPECT_EQ(state.Global.FontSizePt, 14);
    // These values show the flags holding -1 for on and 0 for off.
    EXPECT_EQ(state.Global.ItalicFlag, -1);
    EXPECT_EQ(state.Global.BoldFlag, 0);
}

TEST_F(Feuille1FontChooser, OkOnTheUntouchedChooserKeepsTheNotesFaceAndSavedName) {
    // Records the face Qt actually resolved, which may differ from the name "Arial" the note
    // keeps.
    const QString faceBefore = QFontInfo(window.Note().Widget()->font()).family();
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    Press(Qt::Key_F11);
    // OK without a change keeps the saved name "Arial" and the resolved face. On quit, the
    // settings file still holds Police=Arial.
    EXPECT_EQ(window.Note().FontName(), u"Arial");
    EXPECT_EQ(QFontInfo(window.Note().Widget()->font()).family(), faceBefore);
    EXPECT_EQ(window.Note().FontSize(), 11);
    EXPECT_EQ(state.Global.FontSizePt, 11);
    window.Logic().Commande_quitter_Click();
    // at() throws if quitting wrote no settings file.
    const std::string settings = files.files.at(state.Global.IniPath);
    EXPECT_NE(settings.find("\r\nPolice=Arial\r\n"), std::string::npos) << settings;
}

TEST_F(Feuille1FontChooser, CancelledChooserLeavesTheNotesFont) {
    const Text name = window.Note().FontName();
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // A font is picked and then rejected, so neither the name nor size 11 may change, and the
        // hint must be back on.
        dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20));
        dialog->reject();
    });
    Press(Qt::Key_F11);
    EXPECT_EQ(window.Note().FontName(), name);
    EXPECT_EQ(window.Note().FontSize(), 11);
    EXPECT_TRUE(Topmost());
}

}  // namespace
