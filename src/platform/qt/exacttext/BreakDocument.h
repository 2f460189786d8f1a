#pragma once

#include <QObject>
#include <QTextCharFormat>
#include <functional>
#include <optional>

#include "platform/Text.h"
#include "platform/qt/exacttext/OffsetIndex.h"
#include "platform/qt/exacttext/TextBreaks.h"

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
    // Follows the document's changes from now on, to keep its index up to date.
    explicit BreakDocument(QTextDocument& document);
    ~BreakDocument();
    BreakDocument(const BreakDocument&) = delete;
    BreakDocument& operator=(const BreakDocument&) = delete;

    // The kind of the break that starts `block` (CR LF for the first block, which has none).
    static BreakKind KindOf(const QTextBlock& block);
    // The character format that gives a break its kind.
    static QTextCharFormat FormatOf(BreakKind kind);

    Text AllText() const;
    // The whole text in pieces, in order, for as long as `reader` returns true.
    void ReadText(const std::function<bool(TextView)>& reader) const;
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
    // Gives each break between two positions the kind CR LF, within the document's last undo
    // step, so that one undo takes back the edit that brought the breaks in along with this.
    void MakeBreaksCrLf(int from, int to);

    // The position index: built whole when first needed, then brought up to date by each change
    // of the document, in the lines the change touched.
    const OffsetIndex& Index() const;

private:
    template <typename Reader>
    void ForEachPiece(Reader&& reader) const;
    std::optional<BreakKind> KindEndingAt(int position) const;
    std::optional<BreakKind> KindStartingAt(int position) const;
    int EndPosition() const;
    void Changed(int position, int removed, int added);

    QTextDocument& document_;
    QMetaObject::Connection following_;
    mutable OffsetIndex index_;
    mutable bool indexValid_ = false;
};

}  // namespace platform::qt
