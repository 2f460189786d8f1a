/*
 * Checks that the offset index a BreakDocument keeps up to date while its QTextDocument is edited
 * stays equal to one built afresh. ExpectSameAsFresh compares both lengths, the text offset of
 * every position, both position lookups for every offset, and the whole text. The fixture loads
 * text mixing CR LF, lone CR and LF, LF CR, CR CR LF, a NUL and a paragraph separator, so the
 * edits split, join and cross every kind of break. One test runs named edits from that starting
 * text; the other runs a thousand random ones.
 */
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <random>
#include <string>

#include "platform/qt/exacttext/BreakDocument.h"

namespace platform::qt {
namespace {

using namespace std::string_literals;

// The index a document's model keeps up to date, edit after edit, maps every position and
// offset as one built afresh from the document does.
void ExpectSameAsFresh(const BreakDocument& kept, QTextDocument& document) {
    const BreakDocument fresh(document);
    const OffsetIndex& a = kept.Index();
    const OffsetIndex& b = fresh.Index();
    ASSERT_EQ(a.DocumentLength(), b.DocumentLength());
    ASSERT_EQ(a.TextLength(), b.TextLength());
    for (int position = 0; position <= b.DocumentLength(); ++position) {
        ASSERT_EQ(a.TextOffset(position), b.TextOffset(position)) << "position " << position;
    }
    for (int offset = 0; offset <= b.TextLength(); ++offset) {
        ASSERT_EQ(a.PositionAtOrBefore(offset), b.PositionAtOrBefore(offset))
            << "offset " << offset;
        ASSERT_EQ(a.PositionAtOrAfter(offset), b.PositionAtOrAfter(offset)) << "offset " << offset;
    }
    EXPECT_EQ(kept.AllText(), fresh.AllText());
}

class KeptIndex : public testing::Test {
protected:
    KeptIndex() {
        // The std::string literal suffix keeps the embedded NUL, where a plain literal would stop;
        // Index is called so that a kept index exists before any edit.
        model.ReplaceAll(u"ab\r\ncd\ref\ngh\n\r\r\nij\0k\u2029l\r\n\r\nfin"s);
        model.Index();
    }

    void Edit(int from, int to, const QString& text) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

    QTextDocument document;
    BreakDocument model{document};
};

TEST_F(KeptIndex, FollowsEachKindOfEdit) {
    // characterCount includes the document's final paragraph mark, so the last position is one
    // less. It is taken from the starting text, which each round restores.
    const int end = document.characterCount() - 1;
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"TypeInALine", [&] { Edit(1, 1, QStringLiteral("x")); }},
        {"TypeABreak", [&] { Edit(4, 4, QStringLiteral("\n")); }},
        {"DeleteABreak", [&] { Edit(2, 3, QString()); }},
        {"DeleteAcrossBreaks", [&] { Edit(3, 12, QString()); }},
        {"ReplacePositionsJoiningCrAndLf", [&] { model.ReplacePositions(5, 5, u"\n"); }},
        {"ReplaceOffsetsInsideAPair", [&] { model.ReplaceOffsets(3, 3, u"\r\r"); }},
        {"AppendAtTheEnd", [&] { model.ReplacePositions(end, end, u"\r\nsuite\rplus"); }},
        {"DeleteTheLastLine", [&] { Edit(end - 3, end, QString()); }},
        {"EmptyAll", [&] { Edit(0, end, QString()); }},
        {"Undo",
         [&] {
             Edit(0, 5, QStringLiteral("y\nz"));
             document.undo();
         }},
        {"Redo",
         [&] {
             Edit(6, 9, QString());
             document.undo();
             document.redo();
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        // Each edit starts from the same text and a freshly built index, so a failure in one edit
        // does not carry into the next.
        model.ReplaceAll(u"ab\r\ncd\ref\ngh\n\r\r\nij\0k\u2029l\r\n\r\nfin"s);
        model.Index();
        edit();
        ExpectSameAsFresh(model, document);
    }
}

TEST_F(KeptIndex, FollowsAThousandRandomEdits) {
    // A fixed seed makes the random edits repeat from run to run.
    std::mt19937 random(20261213);
    const std::vector<Text> pieces{u"",   u"a",      u"\r\n",   u"\r",
                                   u"\n", u"x\r\ny", u"\u2029", u"zz\n\r"};
    for (int i = 0; i < 1000; ++i) {
        const int end = document.characterCount() - 1;
        const int from = std::uniform_int_distribution<int>(0, end)(random);
        // Spans of up to 4 positions, cut at the end: with end 30 and from 28, a draw of 4 gives
        // to 30.
        const int to = std::min(end, from + std::uniform_int_distribution<int>(0, 4)(random));
        const Text& piece = pieces[random() % pieces.size()];
        if (random() % 2 == 0) {
            model.ReplacePositions(from, to, piece);
        } else {
            // Half the time the same numbers are taken as text offsets, so both ways of replacing
            // get tried.
            model.ReplaceOffsets(from, to, piece);
        }
        // One edit in ten is undone, so the index must also follow the document's own undo.
        if (random() % 10 == 0) {
            document.undo();
        }
        if (i % 50 == 0) {
            SCOPED_TRACE(testing::Message() << "edit " << i);
            ExpectSameAsFresh(model, document);
        }
    }
    ExpectSameAsFresh(model, document);
}

}  // namespace
}  // namespace platform::qt
