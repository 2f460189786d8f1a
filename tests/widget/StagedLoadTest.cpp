#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "platform/TextCodec.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/exacttext/BreakDocument.h"
#include "platform/qt/exacttext/StagedLoad.h"
#include "support/DropText.h"

namespace platform::qt {
namespace {

using namespace std::string_literals;

constexpr char16_t kHigh = 0xD83D;
constexpr char16_t kLow = 0xDE00;

// How the document shows a text: each paragraph's characters and the kind of its break.
struct Shown {
    QString raw;
    std::vector<BreakKind> kinds;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const ExactTextEdit& edit) {
    Shown shown{edit.document()->toRawText(), {}};
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        shown.kinds.push_back(BreakDocument::KindOf(block));
    }
    return shown;
}

// Lines of about 40 characters, the last without a break, long enough for several steps.
Text Lines(int count, TextView breakChars = u"\r\n", TextView lineEnd = u"") {
    Text text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text.append(breakChars);
        }
        text.append(u"ligne " + Text(1, static_cast<char16_t>(u'a' + i % 26)) +
                    u" de la note, assez longue pour compter");
        text.append(lineEnd);
    }
    return text;
}

// A note is written into the box already decoded, or still in its file's bytes.
enum class Source { Decoded, Encoded };

const char* NameOf(Source source) {
    return source == Source::Decoded ? "decoded" : "encoded";
}

class StagedLoadTest : public testing::Test {
protected:
    StagedLoadTest() {
        edit.resize(300, 200);
        edit.show();
    }

    // Lets the event loop bring the rest in, as it does after the window is painted.
    void LetItLoad() {
        QElapsedTimer waited;
        waited.start();
        while (edit.Loading().Pending() && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_FALSE(edit.Loading().Pending());
    }

    // Writes `text` afresh in steps of 100 and 500 characters; the rest waits for the loop.
    // Encoded, it is in UTF-8, which its "é" and "😀" make the bytes' encoding.
    void StartLoading(const Text& text, Source source = Source::Decoded) {
        edit.Loading().SetSteps({100, 500});
        box.SetText(u"");
        if (source == Source::Decoded) {
            box.SetText(text);
        } else {
            box.TakeEncodedText(EncodedText(EncodeText(text, TextEncoding::Utf8)));
        }
    }

    // Writes `text` by `write` into the empty box in steps of every size up to its length and
    // later ones of 1 to 4: each load ends in the document the text written at once makes.
    void ExpectAnyStepsShowOneWrite(const Text& text, const std::function<void()>& write) {
        ExactTextEdit wholeEdit;
        QtTextBox whole{wholeEdit};
        whole.SetText(text);
        const Shown expected = ShownBy(wholeEdit);
        for (std::size_t first = 1; first <= text.size(); ++first) {
            for (std::size_t later = 1; later <= 4; ++later) {
                SCOPED_TRACE(testing::Message() << "steps " << first << ", " << later);
                edit.Loading().SetSteps({first, later});
                box.SetText(u"");
                write();
                LetItLoad();
                EXPECT_EQ(ShownBy(edit), expected);
                EXPECT_EQ(box.GetText(), text);
            }
        }
    }

    ExactTextEdit edit;
    QtTextBox box{edit};
    QSignalSpy changes{&edit, &ExactTextEdit::changed};
};

struct Boundary {
    const char* name;
    Text text;
    std::size_t from;
    std::size_t size;
    std::size_t end;
};

class StepEnds : public testing::TestWithParam<Boundary> {};

TEST_P(StepEnds, FallAfterABreakOrOutsideAPair) {
    EXPECT_EQ(StepEnd(GetParam().text, GetParam().from, GetParam().size), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepEnds,
    testing::Values(Boundary{"AfterTheNextLf", u"abcd\nef", 0, 3, 5},
                    Boundary{"AfterTheNextCrLf", u"abcd\r\nef", 0, 3, 6},
                    Boundary{"AfterALoneCr", u"abcd\ref", 0, 3, 5},
                    Boundary{"CrLfRightAtTheSize", u"ab\r\nef", 0, 2, 4},
                    Boundary{"NoBreakNearAtTheSize", u"abcdefghij", 0, 2, 2},
                    Boundary{"NotInsideACrLfFoundTooLate", u"abc\r\n", 0, 1, 1},
                    Boundary{"BackOffASurrogatePair", Text{u'a', u'b', kHigh, kLow, u'c', u'd'}, 0,
                             3, 2},
                    Boundary{"ForwardWhenBackIsTheStart", Text{kHigh, kLow, u'c', u'd'}, 0, 1, 2},
                    Boundary{"FromInsideTheText", u"ab\ncd\nef", 3, 2, 6},
                    Boundary{"NeverBeyondTheText", u"abc", 1, 10, 3},
                    Boundary{"AtLeastOneCharacter", u"abc", 0, 0, 1}),
    [](const testing::TestParamInfo<Boundary>& info) { return info.param.name; });

// Every step boundary, across each kind of break and a surrogate pair, ends in the document
// a text written at once makes, with the same text and offsets.
TEST_F(StagedLoadTest, AnyStepsGiveWhatOneWriteGives) {
    const Text text =
        u"ab\r\ncd\ref\ngh\n\r\r\nij"s + Text{kHigh, kLow} + u"k\0\u2029l\r"s + Text{kHigh, kLow};
    ExpectAnyStepsShowOneWrite(text, [&] { box.SetText(text); });
    edit.Loading().SetSteps({3, 2});
    box.SetText(u"");
    box.SetText(text);
    LetItLoad();
    for (std::int32_t offset = 0; offset <= static_cast<std::int32_t>(text.size()); ++offset) {
        box.SetSelStart(offset);
        box.SetSelLength(1);
        EXPECT_EQ(box.SelStart(), offset);
        EXPECT_EQ(box.SelText(), text.substr(static_cast<std::size_t>(offset), 1));
    }
}

// Bytes decoded a step at a time, whatever sequence or break falls at a step's end, end in the
// document that the whole decoded text written at once makes.
TEST_F(StagedLoadTest, EncodedTextsInAnyStepsGiveWhatTheirWholeDecodingGives) {
    const std::vector<std::pair<const char*, Bytes>> files{
        {"UTF-8", "a\xC3\xA9\r\n\xE2\x82\xAC\r\xF0\x9F\x98\x80\n\r\r\nb\xF0\x9F\x98\x80"},
        {"UTF-8 with mark", "\xEF\xBB\xBF\xED\xA0\x80\r\n\xC3\xA9\n\xF0\x9F\x98\x80\r"},
        {"Windows-1252 for a fault at the end", "a\xC3\xA9\r\n\xE2\x82\xAC\r\n\xE9"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ExpectAnyStepsShowOneWrite(DecodeText(bytes).text,
                                   [&] { box.TakeEncodedText(EncodedText(bytes)); });
    }
}

// Bytes written into the box raise one change when they make a text other than the box's.
TEST_F(StagedLoadTest, EncodedTextsChangeTheBoxOnlyWhenTheirTextDiffers) {
    struct Case {
        const char* name;
        Text before;
        Bytes bytes;
        Text after;
        int changes;
    };
    const std::vector<Case> cases{
        {"mark alone into an empty box", u"", "\xEF\xBB\xBF", u"", 0},
        {"a text into an empty box", u"", "\xC3\xA9t\xC3\xA9", u"été", 1},
        {"the same text", u"été", "\xC3\xA9t\xC3\xA9", u"été", 0},
        {"another text", u"été", "\xE9t\xE9s", u"étés", 1},
        {"nothing into a full box", u"été", "", u"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetText(c.before);
        changes.clear();
        box.TakeEncodedText(EncodedText(c.bytes));
        EXPECT_EQ(changes.count(), c.changes);
        EXPECT_EQ(box.GetText(), c.after);
        EXPECT_EQ(box.SelStart(), 0);
    }
    // A big one is one change still, the steps after the first being the box's own.
    edit.Loading().SetSteps({100, 500});
    box.SetText(u"");
    changes.clear();
    box.TakeEncodedText(EncodedText(EncodeText(Lines(300, u"\r\n", u" é"), TextEncoding::Utf8)));
    ASSERT_TRUE(edit.Loading().Pending());
    LetItLoad();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

TEST_F(StagedLoadTest, ALongTextShowsItsStartFirstAndAllOfItSoonAfter) {
    const Text text = Lines(400);
    edit.Loading().SetSteps({200, 1000});
    box.SetText(text);
    ASSERT_TRUE(edit.Loading().Pending());
    EXPECT_LT(edit.document()->characterCount(), 1000);
    EXPECT_TRUE(edit.document()->toRawText().startsWith(ToQString(text.substr(0, 40))));
    LetItLoad();
    EXPECT_EQ(box.GetText(), text);
    EXPECT_EQ(edit.document()->blockCount(), 400);
}

// The first step, cut to what the screen can show, still fills a box as big as the screen: in a
// small font, a big one, and for a line of the narrowest letters.
TEST_F(StagedLoadTest, TheFirstStepFillsABoxAsBigAsTheScreen) {
    const QSize screen = edit.screen()->size();
    edit.resize(screen);
    struct Case {
        const char* name;
        double points;
        Text text;
    };
    const std::vector<Case> cases{
        {"lines in 4 points", 4, Lines(3000)},
        {"lines in 11 points", 11, Lines(3000)},
        {"lines in 40 points", 40, Lines(3000)},
        {"one line of i in 11 points", 11, Text(200'000, u'i')},
        {"empty lines in 4 points", 4, Text(200'000, u'\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font = edit.font();
        font.setPointSizeF(c.points);
        edit.setFont(font);
        // Later steps of a character or so: what the screen shows after the first paint is the
        // first step's.
        edit.Loading().SetSteps({StagedLoad::kDefaultSteps.first, 1});
        box.SetText(u"");
        box.SetText(c.text);
        ASSERT_TRUE(edit.Loading().Pending());
        const int loaded = edit.document()->characterCount();
        EXPECT_LT(loaded, static_cast<int>(StagedLoad::kDefaultSteps.first) + 100);
        QApplication::processEvents();
        const QPoint bottomRight(edit.viewport()->width() - 1, edit.viewport()->height() - 1);
        EXPECT_LT(edit.cursorForPosition(bottomRight).position(), loaded - 1)
            << "the first step ends on screen, after " << loaded << " characters";
        edit.Loading().Complete();
    }
}

TEST_F(StagedLoadTest, ALoadIsOneChangeAndCannotBeUndone) {
    const Text text = Lines(300);
    edit.Loading().SetSteps({100, 500});
    box.SetText(text);
    EXPECT_EQ(changes.count(), 1);
    LetItLoad();
    EXPECT_EQ(changes.count(), 1) << "the later steps raised a change";
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.GetText(), text);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

// Whatever reads the text or acts on it sees the whole note, however early it comes.
TEST_F(StagedLoadTest, ReadingsBeforeTheEndSeeTheWholeText) {
    const Text text = Lines(300, u"\n", u" été 😀");
    const std::vector<std::pair<const char*, std::function<void()>>> readings{
        {"GetText", [&] { EXPECT_EQ(box.GetText(), text); }},
        {"TextLength",
         [&] { EXPECT_EQ(box.TextLength(), static_cast<std::int32_t>(text.size())); }},
        {"SelText",
         [&] {
             box.SetSelStart(static_cast<std::int32_t>(text.size()) - 5);
             box.SetSelLength(5);
             EXPECT_EQ(box.SelText(), text.substr(text.size() - 5));
         }},
    };
    for (const Source source : {Source::Decoded, Source::Encoded}) {
        for (const auto& [name, read] : readings) {
            SCOPED_TRACE(std::string(name) + ", " + NameOf(source));
            StartLoading(text, source);
            ASSERT_TRUE(edit.Loading().Pending());
            read();
            EXPECT_FALSE(edit.Loading().Pending());
        }
    }
}

// A key, a paste or a drop that comes before the rest lands where it would in the whole note.
TEST_F(StagedLoadTest, InputBeforeTheEndLandsInTheWholeNote) {
    const Text text = Lines(300, u"\r\n", u" été 😀");
    QGuiApplication::clipboard()->setText(QStringLiteral("p"));
    const std::vector<std::tuple<const char*, std::function<void()>, Text>> inputs{
        {"CtrlEndThenKey",
         [this] {
             QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(&edit, Qt::Key_Z);
         },
         text + u"z"},
        {"KeyAtTheStart", [this] { QTest::keyClick(&edit, Qt::Key_Z); }, u"z" + text},
        {"CtrlEndThenPaste",
         [this] {
             QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
         },
         text + u"p"},
        {"PasteCalled", [this] { edit.paste(); }, u"p" + text},
        {"Drop",
         [this] {
             widgettests::DropText(edit.viewport(), edit.cursorRect().center(),
                                   QStringLiteral("d"));
         },
         u"d" + text},
    };
    for (const Source source : {Source::Decoded, Source::Encoded}) {
        for (const auto& [name, input, expected] : inputs) {
            SCOPED_TRACE(std::string(name) + ", " + NameOf(source));
            StartLoading(text, source);
            edit.setFocus();
            ASSERT_TRUE(edit.Loading().Pending());
            input();
            EXPECT_FALSE(edit.Loading().Pending());
            EXPECT_EQ(box.GetText(), expected);
        }
    }
}

TEST_F(StagedLoadTest, AClickOrAWheelTurnBeforeTheEndBringsTheRestIn) {
    const Text text = Lines(300);
    const std::vector<std::pair<const char*, std::function<void()>>> inputs{
        {"Click", [this] { QTest::mouseClick(edit.viewport(), Qt::LeftButton); }},
        {"ScrollBarClick", [this] { QTest::mouseClick(edit.verticalScrollBar(), Qt::LeftButton); }},
        {"Wheel",
         [this] {
             const QPointF place(10, 10);
             QWheelEvent wheel(place, edit.viewport()->mapToGlobal(place), QPoint(),
                               QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
             QApplication::sendEvent(edit.viewport(), &wheel);
         }},
    };
    for (const auto& [name, input] : inputs) {
        SCOPED_TRACE(name);
        StartLoading(text);
        ASSERT_TRUE(edit.Loading().Pending());
        input();
        EXPECT_FALSE(edit.Loading().Pending());
        EXPECT_EQ(edit.document()->blockCount(), 300);
    }
}

}  // namespace
}  // namespace platform::qt
