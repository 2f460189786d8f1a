#pragma once

#include <QTextCharFormat>
#include <optional>

#include "platform/Text.h"
#include "platform/qt/OffsetIndex.h"
#include "platform/qt/TextBreaks.h"

class QTextBlock;
class QTextDocument;

namespace platform::qt {

// Keeps the program's exact text in a QTextDocument. Each CR LF pair, lone CR and lone LF is
// one paragraph break, whose kind is recorded in the character format of the break itself
// (QTextBlock::charFormat() of the paragraph it starts); each
// character the document cannot show as itself is a stand-in whose character format records
// the original. Because all of it lives in the document, the document's own undo and redo,
// cut and drag bring back exactly the characters that were there.
//
// Positions are the document's (a break is one position); offsets are the text's (a CR LF pair
// counts two).
class BreakDocument {
public:
    explicit BreakDocument(QTextDocument& document);

    // The kind of the break that starts `block` (CR LF for the first block, which has none).
    static BreakKind KindOf(const QTextBlock& block);
    // The character format that gives a break its kind.
    static QTextCharFormat FormatOf(BreakKind kind);

    Text AllText() const;
    Text TextBetweenPositions(int from, int to) const;
    Text TextBetweenOffsets(int from, int to) const;

    // Replaces the document between two positions with `text` (one undoable step) and gives
    // the position just after the new text. A lone CR just before and a lone LF just after
    // take part, so that a pair formed across the edge shows as one break.
    int ReplacePositions(int from, int to, TextView text);
    // The same between two text offsets, which may fall inside a CR LF pair.
    void ReplaceOffsets(int from, int to, TextView text);
    // Replaces everything; the document's undo history is cleared.
    void ReplaceAll(TextView text);

    // The position index, rebuilt after the document changed.
    const OffsetIndex& Index() const;
    // To be called on every change of the document.
    void Invalidate() { indexValid_ = false; }

private:
    std::optional<BreakKind> KindEndingAt(int position) const;
    std::optional<BreakKind> KindStartingAt(int position) const;
    int EndPosition() const;

    QTextDocument& document_;
    mutable OffsetIndex index_;
    mutable bool indexValid_ = false;
};

}  // namespace platform::qt
