/*
 * Exercises QtTextBox over a shown ExactTextEdit, checking that a note's exact characters survive
 * every route into and out of the widget: CR LF, lone CR, lone LF, NUL and Unicode separators
 * alike. Two counting systems meet here. The box's offsets count each text character, while the
 * document's positions count a break of any kind as one, so a CR LF is two offsets but one
 * position. The fixture builds the edit, wraps it in the box and spies on its changed signal.
 * Tests write through the box or act as a user would through keys, mouse, clipboard, drops or the
 * accessibility interface, then read back through the box.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "platform/memory/MemoryTextBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/Twips.h"
#include "platform/qt/exacttext/TextBreaks.h"
#include "support/DropText.h"

namespace platform::qt {
namespace {

using namespace std::string_literals;

class TextBoxTest : public testing::Test {
protected:
    // The edit is resized and shown so key, mouse and drop events reach a visible widget.
    TextBoxTest() {
        edit.resize(300, 200);
        edit.show();
    }

    // Places the document cursor as the user would, in document positions.
    void PutCursor(int position, int anchor = -1) {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
    }
    // characterCount includes the final block's closing separator, so one less is the last place a
    // cursor can go.
    int DocumentEnd() const { return edit.document()->characterCount() - 1; }
    // Each shown break splits a block, so blocks minus one counts breaks shown, the split pieces
    // of a long line included.
    int LineBreaksShown() const { return edit.document()->blockCount() - 1; }
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&edit, key, modifiers);
    }

    // Declared before box and changes so it is constructed before both and destroyed after both,
    // since each of them is built on it.
    ExactTextEdit edit;
    QtTextBox box{edit};
    QSignalSpy changes{&edit, &ExactTextEdit::changed};
};

// The text as ReadText hands it over, its pieces put together.
Text ReadWhole(const TextBox& box) {
    Text read;
    box.ReadText([&read](TextView piece) {
        read += piece;
        return true;
    });
    return read;
}

// lineBreaksShown is how many document breaks the text must produce, which tells whether a pair
// was shown as one break or as two.
struct RoundTrip {
    const char* name;
    Text text;
    int lineBreaksShown;
};

class TextRoundTrip : public TextBoxTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(TextRoundTrip, GivesBackExactlyWhatWasWritten) {
    box.SetText(GetParam().text);
    EXPECT_EQ(box.GetText(), GetParam().text);
    EXPECT_EQ(ReadWhole(box), GetParam().text);
    EXPECT_EQ(box.TextLength(), static_cast<std::int32_t>(GetParam().text.size()));
    EXPECT_EQ(LineBreaksShown(), GetParam().lineBreaksShown);
}

// Each CR LF, lone CR and lone LF is one break, but LF then CR is two, and so is a CR before a CR
// LF. U+2028, U+2029, NUL and control characters stay single characters with no break. So "Mixed"
// shows 4: CR LF, LF, CR and the final CR LF. Length, GetText and the piecewise read must all
// equal the text written.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextRoundTrip,
    testing::Values(
        RoundTrip{"Empty", u"", 0}, RoundTrip{"Plain", u"abc", 0}, RoundTrip{"CrLf", u"a\r\nb", 1},
        RoundTrip{"LoneCr", u"a\rb", 1}, RoundTrip{"LoneLf", u"a\nb", 1},
        RoundTrip{"LfThenCr", u"a\n\rb", 2}, RoundTrip{"CrThenCrLf", u"a\r\r\nb", 2},
        RoundTrip{"TrailingBreaks", u"a\r\n\r\n", 2}, RoundTrip{"Nul", u"x\0y"s, 0},
        RoundTrip{"ParagraphSeparator", u"a\u2029b", 0}, RoundTrip{"LineSeparator", u"a\u2028b", 0},
        RoundTrip{"ReservedCharacters", u"\uFDD0\uFDD1\uFFFC", 0},
        RoundTrip{"ControlCharacters", u"\x01\x1B\x7F\t", 0},
        RoundTrip{"LookAlikesOfStandIns", u"\u00B6\u2400\uFFFD\u00A0", 0},
        // Stand-ins right after a run of 16 ordinary characters, and among the last characters
        // of a line, where the look for them goes otherwise than through the long runs.
        RoundTrip{"StandInsAfterLongRuns",
                  u"abcdefghijklmnop\x01"
                  u"bcdefghijklmnop\u2028bcdefghijklmnopqrst\uFFFCuv\r\n"
                  u"0123456789abcdefghi\u00B6jklmnopqrstuvwxyz\x7F"s,
                  1},
        RoundTrip{"LoneSurrogate",
                  Text{u'a', char16_t{0xD800}, u'b', char16_t{0xD83D}, char16_t{0xDE00}}, 0},
        RoundTrip{"Mixed", u"l1\r\nl2\nl3\rl4\0\u2029\r\n"s, 4}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return info.param.name; });

// In "ab\r\ncd" the c is text offset 4 but document position 3, because the pair is one position
// there. The selection 4 to 6 therefore lands on positions 3 to 5.
TEST_F(TextBoxTest, SelectionOffsetsCountAPairTwice) {
    box.SetText(u"ab\r\ncd");
    box.SetSelStart(4);
    box.SetSelLength(2);
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 2);
    EXPECT_EQ(box.SelText(), u"cd");
    EXPECT_EQ(edit.textCursor().selectionStart(), 3);
    EXPECT_EQ(edit.textCursor().selectionEnd(), 5);
}

// Offset 3 lies between CR and LF, where the document has no position of its own. It still reads
// back as 3, and a length of 1 there selects the LF alone.
TEST_F(TextBoxTest, OffsetsBetweenCrAndLfReadBackExactly) {
    box.SetText(u"ab\r\ncd");
    box.SetSelStart(3);
    EXPECT_EQ(box.SelStart(), 3);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 1);
    EXPECT_EQ(box.SelText(), u"\n");
}

// SetSelStart drops the selection length, here from 3 to 0.
TEST_F(TextBoxTest, SetSelStartCollapsesTheSelection) {
    box.SetText(u"hello");
    box.SetSelStart(1);
    box.SetSelLength(3);
    box.SetSelStart(2);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 0);
}

// Offsets clamp to the text: 10 becomes the length 3, and -2 becomes 0. The length then clamps to
// what remains after the start, 3 from start 0, and a negative length becomes 0.
TEST_F(TextBoxTest, OutOfRangeOffsetsAreClamped) {
    box.SetText(u"abc");
    box.SetSelStart(10);
    EXPECT_EQ(box.SelStart(), 3);
    box.SetSelStart(-2);
    EXPECT_EQ(box.SelStart(), 0);
    box.SetSelLength(10);
    EXPECT_EQ(box.SelLength(), 3);
    box.SetSelLength(-1);
    EXPECT_EQ(box.SelLength(), 0);
}

// Positions 3 to 6 map back to offsets 4 to 7, because the CR LF before them counted as one
// position. The LF of "cd\ne" is inside, giving length 3.
TEST_F(TextBoxTest, TheUsersSelectionIsReadInTextOffsets) {
    box.SetText(u"ab\r\ncd\ne");
    PutCursor(6, 3);  // from "c" to the start of "e"
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 3);
    EXPECT_EQ(box.SelText(), u"cd\n");
}

// A selection the program set, here between CR and LF, gives way once the document cursor moves,
// and SelStart then reports the cursor.
TEST_F(TextBoxTest, AMovedCursorReplacesTheProgramsSelection) {
    box.SetText(u"ab\r\ncd");
    box.SetSelStart(3);
    PutCursor(0);
    EXPECT_EQ(box.SelStart(), 0);
}

// The caret ends right after the inserted text: 4 + 4 = 8. The spy has counted since construction,
// so the two changes are the SetText and the SetSelText.
TEST_F(TextBoxTest, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    box.SetText(u"one two three");
    box.SetSelStart(4);
    box.SetSelLength(3);
    box.SetSelText(u"2\r\n2");
    EXPECT_EQ(box.GetText(), u"one 2\r\n2 three");
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(changes.count(), 2);
}

// Writing at offset 3, between CR and LF, splits the pair into a lone CR and a lone LF. Two breaks
// are then shown, and the caret sits after X at 4.
TEST_F(TextBoxTest, SelTextBetweenCrAndLfSplitsThePair) {
    box.SetText(u"ab\r\ncd");
    box.SetSelStart(3);
    box.SetSelText(u"X");
    EXPECT_EQ(box.GetText(), u"ab\rX\ncd");
    EXPECT_EQ(LineBreaksShown(), 2);
    EXPECT_EQ(box.SelStart(), 4);
}

// Adding the missing half next to a lone break merges the two into one shown break, whichever half
// comes second. Inserting CR before the LF at offset 1 leaves the caret at 2.
TEST_F(TextBoxTest, SelTextCompletingAPairShowsOneBreak) {
    box.SetText(u"a\rb");
    box.SetSelStart(2);
    box.SetSelText(u"\n");
    EXPECT_EQ(box.GetText(), u"a\r\nb");
    EXPECT_EQ(LineBreaksShown(), 1);

    box.SetText(u"a\nb");
    box.SetSelStart(1);
    box.SetSelText(u"\r");
    EXPECT_EQ(box.GetText(), u"a\r\nb");
    EXPECT_EQ(LineBreaksShown(), 1);
    EXPECT_EQ(box.SelStart(), 2);
}

// Rewriting the same text, or replacing a selection with identical characters, raises no changed
// signal. SetSelText still moves the caret to the end of what it wrote.
TEST_F(TextBoxTest, WritesThatChangeNothingRaiseNoChange) {
    box.SetText(u"same");
    changes.clear();
    box.SetText(u"same");
    box.SetSelStart(0);
    box.SetSelLength(2);
    box.SetSelText(u"sa");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 0);
}

// Size, weight and colour calls leave the text alone, so the spy counts none of them.
TEST_F(TextBoxTest, FontsAndColoursAreNoChangeOfTheText) {
    box.SetText(u"x");
    changes.clear();
    EXPECT_TRUE(box.SetFontSize(20));
    EXPECT_TRUE(box.SetFontBold(true));
    box.SetForeColor(Rgb{255, 0, 0});
    box.SetBackColor(Rgb{255, 255, 0});
    EXPECT_EQ(changes.count(), 0);
}

// Return and Shift+keypad Enter both insert the two-character pair, so after two Enters at offset
// 1 the caret is at 1 + 2 + 2 = 5.
TEST_F(TextBoxTest, EnterInsertsCrLf) {
    box.SetText(u"ab");
    box.SetSelStart(1);
    Type(Qt::Key_Return);
    EXPECT_EQ(box.GetText(), u"a\r\nb");
    Type(Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(box.GetText(), u"a\r\n\r\nb");
    EXPECT_EQ(box.SelStart(), 5);
}

// Lone breaks around the caret do not change the kind typed: at offset 3, before the trailing lone
// CR, Enter still inserts CR LF.
TEST_F(TextBoxTest, EnterOnALineOfOtherBreaksStillInsertsCrLf) {
    box.SetText(u"a\nb\r");
    box.SetSelStart(3);
    Type(Qt::Key_Return);
    EXPECT_EQ(box.GetText(), u"a\nb\r\n\r");
}

// One Backspace after Enter takes the whole CR LF, not just its LF.
TEST_F(TextBoxTest, BackspaceOverATypedBreakRemovesBothCharacters) {
    box.SetText(u"ab");
    box.SetSelStart(1);
    Type(Qt::Key_Return);
    Type(Qt::Key_Backspace);
    EXPECT_EQ(box.GetText(), u"ab");
}

// Position 1 is the lone LF. Delete takes that one character and leaves the later lone CR alone.
TEST_F(TextBoxTest, DeletingALoneBreakRemovesItsOneCharacter) {
    box.SetText(u"a\nb\rc");
    PutCursor(1);
    Type(Qt::Key_Delete);
    EXPECT_EQ(box.GetText(), u"ab\rc");
}

// Positions 2 to 4 cover the a and the LF after it. The CR ending the earlier line remains a CR.
TEST_F(TextBoxTest, DeletingTheWholeLineBeforeABreakKeepsTheBreaksOwnKind) {
    box.SetText(u"x\ra\nb");
    PutCursor(4, 2);  // "a" and the LF after it
    Type(Qt::Key_Delete);
    EXPECT_EQ(box.GetText(), u"x\rb");
}

// Three typed characters, Enter and Backspace give five changes, so a typed break counts as one
// change even though it inserts two characters.
TEST_F(TextBoxTest, EveryKeystrokeIsOneChange) {
    box.SetText(u"");
    changes.clear();
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    Type(Qt::Key_Return);
    Type(Qt::Key_Backspace);
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(box.GetText(), u"abc");
}

// A pilcrow typed right after a paragraph separator is stored as a pilcrow; neither character
// turns into the other.
TEST_F(TextBoxTest, ACharacterTypedAfterAStandInIsItself) {
    box.SetText(u"\u2029");
    box.SetSelStart(1);
    QTest::keyClicks(&edit, QString(QChar(0x00B6)));
    EXPECT_EQ(box.GetText(), u"\u2029\u00B6");
}

// Everything from the end back to position 0 is deleted. Ctrl+Z then restores the NUL, LF, CR and
// U+2029 exactly, not as the document's own break characters.
TEST_F(TextBoxTest, UndoBringsBackTheExactCharacters) {
    const Text text = u"a\0b\nc\r\u2029"s;
    box.SetText(text);
    PutCursor(DocumentEnd(), 0);
    Type(Qt::Key_Delete);
    EXPECT_EQ(box.GetText(), u"");
    Type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.GetText(), text);
}

// The program's write of LF and NUL is undone by Ctrl+Z and redone by the edit's redo with the
// same characters; the s suffix keeps the NUL inside the literal.
TEST_F(TextBoxTest, UndoAndRedoOfProgramWritesAreExact) {
    box.SetText(u"[]");
    box.SetSelStart(1);
    box.SetSelText(u"x\ny\0"s);
    Type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.GetText(), u"[]");
    edit.redo();
    EXPECT_EQ(box.GetText(), u"[x\ny\0]"s);
}

// The clipboard speaks the desktop's LF; the note CR LF. Every other character passes as it is.
TEST_F(TextBoxTest, PasteMakesEachLoneBreakACrLfAndKeepsTheOtherCharacters) {
    // The lone LF and the lone CR each become CR LF, and the existing CR LF stays one pair.
    // Counting [ and each CR LF as two, the caret lands after t at 14. The whole paste is a single
    // change.
    QGuiApplication::clipboard()->setText(ToQString(u"p\r\nq\0r\ns\u2029\rt"s));
    box.SetText(u"[]");
    box.SetSelStart(1);
    changes.clear();
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.GetText(), u"[p\r\nq\0r\r\ns\u2029\r\nt]"s);
    EXPECT_EQ(LineBreaksShown(), 3);
    EXPECT_EQ(box.SelStart(), 14);
    EXPECT_EQ(changes.count(), 1);
}

// Text an assistive tool puts in (AT-SPI's EditableText) follows the paste rule.
struct AssistedInsertion {
    Text before;
    int position;  // in document positions, as the tool counts: a CR LF is one
    Text inserted;
    Text after;
};

class AssistedInsertionTest : public TextBoxTest,
                              public testing::WithParamInterface<AssistedInsertion> {
protected:
    // Null when Qt gives no accessible interface, or no editable-text part, for the edit; callers
    // assert on that before use.
    QAccessibleEditableTextInterface* Editable() {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        return face != nullptr ? face->editableTextInterface() : nullptr;
    }
};

// One insertion from the tool is one change, and a single undo removes all of it, breaks included;
// redo brings back the converted text.
TEST_P(AssistedInsertionTest, BreaksComeInAsCrLfAndOneUndoTakesThemBack) {
    box.SetText(GetParam().before);
    ASSERT_NE(Editable(), nullptr);
    changes.clear();
    Editable()->insertText(GetParam().position, ToQString(GetParam().inserted));
    EXPECT_EQ(box.GetText(), GetParam().after);
    EXPECT_EQ(changes.count(), 1);
    edit.undo();
    EXPECT_EQ(box.GetText(), GetParam().before);
    edit.redo();
    EXPECT_EQ(box.GetText(), GetParam().after);
}

// In "a\rb", position 3 is after b, so the inserted lone LF becomes CR LF there. In "a\nb" at 1,
// both the lone CR and the trailing LF of "X\rY\n" become CR LF, while the note's own LF after
// them stays.
INSTANTIATE_TEST_SUITE_P(
    Notes, AssistedInsertionTest,
    testing::Values(
        // In a note of lone CRs or lone LFs, whose characters carry their lines' kind.
        AssistedInsertion{u"a\rb", 3, u"X\nY", u"a\rbX\r\nY"},
        AssistedInsertion{u"a\nb", 1, u"X\rY\n", u"aX\r\nY\r\n\nb"},
        // On an empty line after a lone CR, where the only format about is the break's own.
        AssistedInsertion{u"a\r\rb", 2, u"\n", u"a\r\r\n\rb"},
        // A CR LF stays one break; text without breaks goes in as it is.
        AssistedInsertion{u"a\r\nb", 3, u"X\r\nY", u"a\r\nbX\r\nY"},
        AssistedInsertion{u"a\nb", 3, u"XY", u"a\nbXY"}));

// Undo and redo of a removal bring back the break that was there, of whatever kind.
TEST_F(TextBoxTest, UndoOfAnAssistedRemovalKeepsTheBreaksOwnKind) {
    // deleteText counts document positions, so 1 to 4 spans the LF, b and CR of "a\nb\rc". Undo
    // must put back an LF and a CR, not two breaks of one kind, and it must still do so after a
    // redo in between.
    box.SetText(u"a\nb\rc");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(face, nullptr);
    face->editableTextInterface()->deleteText(1, 4);
    EXPECT_EQ(box.GetText(), u"ac");
    edit.undo();
    EXPECT_EQ(box.GetText(), u"a\nb\rc");
    edit.redo();
    edit.undo();
    EXPECT_EQ(box.GetText(), u"a\nb\rc");
}

// Offsets 1 to 9 cover NUL, b, CR, c, CR LF, d and LF. On the clipboard each break, whatever its
// kind, is one LF, and the NUL stays. Copy leaves the note as it was; cut then removes the same
// span, leaving "ae".
TEST_F(TextBoxTest, CopyAndCutGiveTheDesktopLfBreaks) {
    box.SetText(u"a\0b\rc\r\nd\ne"s);
    box.SetSelStart(1);
    box.SetSelLength(8);
    Type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ToText(QGuiApplication::clipboard()->text()), u"\0b\nc\nd\n"s);
    EXPECT_EQ(box.GetText(), u"a\0b\rc\r\nd\ne"s) << "copying changed the note";
    Type(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ToText(QGuiApplication::clipboard()->text()), u"\0b\nc\nd\n"s);
    EXPECT_EQ(box.GetText(), u"ae");
}

// The drop lands at the cursor between the brackets, and its LF arrives as CR LF, just as in a
// paste.
TEST_F(TextBoxTest, DroppedTextComesInWithCrLfBreaks) {
    box.SetText(u"[]");
    PutCursor(1);
    widgettests::DropText(edit.viewport(), edit.cursorRect().center(), QStringLiteral("x\ny"));
    EXPECT_EQ(box.GetText(), u"[x\r\ny]");
}

// At least three long-line lengths of words, then a real break, are shown as four or more breaks.
// The box still gives the text back whole. An offset past two splits, 2 * kLongLine + 3, reads
// back exactly, with the matching 20 characters.
TEST_F(TextBoxTest, ALongLineIsShownInPiecesAndReadWhole) {
    Text text;
    while (text.size() < 3 * kLongLine) {
        text += u"word ";
    }
    text += u"\r\nend";
    box.SetText(text);
    EXPECT_EQ(box.GetText(), text);
    EXPECT_EQ(ReadWhole(box), text);
    EXPECT_EQ(box.TextLength(), static_cast<std::int32_t>(text.size()));
    EXPECT_GE(LineBreaksShown(), 4);
    const std::int32_t start = 2 * kLongLine + 3;
    box.SetSelStart(start);
    box.SetSelLength(20);
    EXPECT_EQ(box.SelStart(), start);
    EXPECT_EQ(box.SelText(), text.substr(start, 20));
}

// The reader returns false on its third piece, so ReadText makes exactly three calls. What was
// read is then a proper prefix of the text, which holds only if the text arrives in more than
// three pieces.
TEST_F(TextBoxTest, ReadingStopsWhenTheReaderSaysSo) {
    const Text text = u"un\r\ndeux\rtrois\nquatre";
    box.SetText(text);
    int calls = 0;
    Text read;
    box.ReadText([&](TextView piece) {
        ++calls;
        read += piece;
        return calls < 3;
    });
    EXPECT_EQ(calls, 3);
    EXPECT_LT(read.size(), text.size());
    EXPECT_EQ(read, text.substr(0, read.size()));
}

// kLongLine a's followed by 10 b's are shown as two blocks with no character between them.
// Backspace at the second block's start removes the last a, not a break. Delete at the first
// block's end, its length minus the separator, removes the first b.
TEST_F(TextBoxTest, DeletingAtASoftBreakDeletesARealCharacter) {
    box.SetText(Text(kLongLine, u'a') + Text(10, u'b'));
    const QTextBlock second = edit.document()->findBlockByNumber(1);
    ASSERT_EQ(second.text(), QString(10, u'b'));
    PutCursor(second.position());
    Type(Qt::Key_Backspace);
    EXPECT_EQ(box.GetText(), Text(kLongLine - 1, u'a') + Text(10, u'b'));
    PutCursor(edit.document()->findBlockByNumber(0).length() - 1);
    Type(Qt::Key_Delete);
    EXPECT_EQ(box.GetText(), Text(kLongLine - 1, u'a') + Text(9, u'b'));
}

// Inactive text and base colours equal the ones set, and the inactive highlight equals the active
// one, so losing focus changes no colour.
TEST_F(TextBoxTest, ColoursAreTheSameWhetherFocusedOrNot) {
    box.SetForeColor(Rgb{1, 2, 3});
    box.SetBackColor(Rgb{4, 5, 6});
    EXPECT_EQ(box.ForeColor(), (Rgb{1, 2, 3}));
    EXPECT_EQ(box.BackColor(), (Rgb{4, 5, 6}));
    const QPalette colours = edit.palette();
    EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Text), QColor(1, 2, 3));
    EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Base), QColor(4, 5, 6));
    EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Highlight),
              colours.color(QPalette::Active, QPalette::Highlight));
}

TEST_F(TextBoxTest, TagIsStoredAsWritten) {
    box.SetTag(u"True");
    EXPECT_EQ(box.Tag(), u"True");
}

struct MousePress {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int buttonCode;
    int shiftCode;
};

class TextBoxMouse : public TextBoxTest, public testing::WithParamInterface<MousePress> {};

// One press and release emit mouseDown exactly once, carrying the button code, the modifier code
// and the point in twips. Each axis converts as pixels times kTwipsPerInch over that axis's DPI,
// so (10, 20) uses the x and y DPI separately.
TEST_P(TextBoxMouse, PressesReportButtonShiftAndPlaceInTwips) {
    QSignalSpy presses(&edit, &ExactTextEdit::mouseDown);
    QTest::mousePress(edit.viewport(), GetParam().button, GetParam().modifiers, QPoint(10, 20));
    QTest::mouseRelease(edit.viewport(), GetParam().button, GetParam().modifiers, QPoint(10, 20));
    ASSERT_EQ(presses.count(), 1);
    const QList<QVariant> arguments = presses.takeFirst();
    const Dpi dpi = DpiOf(&edit);
    EXPECT_EQ(arguments.at(0).toInt(), GetParam().buttonCode);
    EXPECT_EQ(arguments.at(1).toInt(), GetParam().shiftCode);
    EXPECT_DOUBLE_EQ(arguments.at(2).toDouble(), 10 * kTwipsPerInch / dpi.x);
    EXPECT_DOUBLE_EQ(arguments.at(3).toDouble(), 20 * kTwipsPerInch / dpi.y);
}

// Left, right and middle give 1, 2 and 4. Shift gives 1, and Ctrl with Alt together gives 6.
INSTANTIATE_TEST_SUITE_P(Buttons, TextBoxMouse,
                         testing::Values(MousePress{Qt::LeftButton, Qt::NoModifier, 1, 0},
                                         MousePress{Qt::RightButton, Qt::ShiftModifier, 2, 1},
                                         MousePress{Qt::MiddleButton,
                                                    Qt::ControlModifier | Qt::AltModifier, 4, 6}));

}  // namespace
}  // namespace platform::qt
