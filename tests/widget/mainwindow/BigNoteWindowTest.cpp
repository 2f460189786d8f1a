#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <ostream>
#include <string>

#include "platform/TextCodec.h"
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

// A big note comes in decoded a step at a time: in UTF-8, and with one stray byte at its very
// end, which makes all of it Windows-1252. Either way the box gets the whole note in the encoding
// the last byte decided, and a key and F3 at once write it back in that encoding.
struct BigFile {
    const char* name;
    std::string bytes;
    std::string savedAfterAnX;
};

void PrintTo(const BigFile& file, std::ostream* out) {
    *out << file.name;
}

std::string BigUtf8NoteFile() {
    std::string note;
    for (int i = 0; i < 20000; ++i) {
        note +=
            "ligne " + std::to_string(i) + " \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n";
    }
    return note;
}

class BigNoteEncodings : public widgettests::RealMainWindow,
                         public testing::WithParamInterface<BigFile> {
protected:
    BigNoteEncodings() : RealMainWindow(nullptr, {}, GetParam().bytes) {}

    std::string NoteFile() const { return files.files.at(u"/opt/notes/papirel.txt"); }
};

TEST_P(BigNoteEncodings, ComeInWholeAndAreWrittenBackAsRead) {
    const platform::DecodedText expected = platform::DecodeText(GetParam().bytes);
    ASSERT_TRUE(window.Note().Widget()->Loading().Pending());
    Press(Qt::Key_X);
    EXPECT_EQ(window.Note().GetText(), u"x" + expected.text);
    Press(Qt::Key_F3);
    EXPECT_EQ(NoteFile(), GetParam().savedAfterAnX);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, BigNoteEncodings,
    testing::Values(BigFile{"Utf8", BigUtf8NoteFile(), "x" + BigUtf8NoteFile()},
                    BigFile{"Utf8WithMark", "\xEF\xBB\xBF" + BigUtf8NoteFile(),
                            "\xEF\xBB\xBFx" + BigUtf8NoteFile()},
                    BigFile{"Utf8ButTheLastByte", BigUtf8NoteFile() + "\xE9",
                            "x" + BigUtf8NoteFile() + "\xE9"}),
    [](const testing::TestParamInfo<BigFile>& info) { return info.param.name; });

}  // namespace
