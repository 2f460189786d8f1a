#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <string>

#include "support/RealMainWindow.h"

namespace {

using platform::Text;

// A note long enough to come into the box in steps: its start at once, the rest after the first
// paint.
std::string BigNoteFile() {
    std::string note;
    for (int i = 0; i < 20000; ++i) {
        note += "ligne " + std::to_string(i) + " de la note\r\n";
    }
    return note;
}

class BigNoteWindow : public widgettests::RealMainWindow {
protected:
    BigNoteWindow() : RealMainWindow(nullptr, {}, BigNoteFile()) {}

    void LetItLoad() {
        QElapsedTimer waited;
        waited.start();
        while (window.Note().Widget()->Loading().Pending() && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_FALSE(window.Note().Widget()->Loading().Pending());
    }

    std::string NoteFile() const { return files.files.at(u"/opt/notes/papirel.txt"); }
};

TEST_F(BigNoteWindow, ComesInWholeAndUnmodified) {
    ASSERT_EQ(state.Global.NotePath, u"/opt/notes/papirel.txt");
    LetItLoad();
    EXPECT_EQ(window.Note().Tag(), u"False");
    EXPECT_EQ(window.Note().GetText(), platform::Ascii(BigNoteFile()));
    EXPECT_EQ(window.Note().SelStart(), 0);
    window.close();
    EXPECT_EQ(NoteFile(), BigNoteFile()) << "an untouched note was written";
}

// A key and F3 straight after the start: the key lands at the caret and the whole note is saved.
TEST_F(BigNoteWindow, AKeyAndF3AtOnceSaveTheWholeNote) {
    Press(Qt::Key_X);
    Press(Qt::Key_F3);
    EXPECT_EQ(NoteFile(), "x" + BigNoteFile());
    EXPECT_EQ(window.Note().Tag(), u"False");
}

}  // namespace
