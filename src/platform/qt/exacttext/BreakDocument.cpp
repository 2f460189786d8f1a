#include "platform/qt/exacttext/BreakDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::qt {

namespace {

constexpr int kBreakKindProperty = QTextFormat::UserProperty + 1;
constexpr int kOriginalProperty = QTextFormat::UserProperty + 2;
// Stand-ins carry an object type of their own as a mark: QTextCursor drops the object type when
// a typed character takes over the format of the character before it, so a character typed
// after a stand-in is never mistaken for one.
constexpr int kStandInObject = QTextFormat::UserObject + 1;

QTextCharFormat StandInFormat(char16_t original) {
    QTextCharFormat format;
    format.setObjectType(kStandInObject);
    format.setProperty(kOriginalProperty, static_cast<int>(original));
    return format;
}

void Append(Text& out, QStringView characters) {
    out.append(reinterpret_cast<const char16_t*>(characters.utf16()),
               static_cast<std::size_t>(characters.size()));
}

bool MayBeShownForStandIn(char16_t shown) {
    return !NeverShownForStandIn(shown) && MayBeStandIn(shown);
}

// Blocks the compiler tests whole: std::any_of made the Qt search step 1.6 times slower.
constexpr std::size_t kBlock = 16;

bool BlockMayHoldStandIn(const char16_t* block) {
    std::uint16_t suspect = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        suspect |= static_cast<std::uint16_t>(-static_cast<int>(!NeverShownForStandIn(block[i])));
    }
    return suspect != 0;
}

// Whether the characters of a line may hold a stand-in. Blocks of ordinary characters are passed
// over a block at a time, as a big note is almost only that.
bool MayHoldStandIn(QStringView shown) {
    const auto* characters = reinterpret_cast<const char16_t*>(shown.utf16());
    const auto* const end = characters + shown.size();
    while (end - characters >= static_cast<std::ptrdiff_t>(kBlock) &&
           !BlockMayHoldStandIn(characters)) {
        characters += kBlock;
    }
    return std::any_of(characters, end, MayBeShownForStandIn);
}

// Appends the characters of `block` from `from` to `to` (within the block), putting back the
// originals of stand-ins.
// `shown` is the block's text as the document shows it, when the caller holds it already.
void AppendBlockText(const QTextBlock& block, int from, int to, Text& out,
                     std::optional<QStringView> shown = std::nullopt) {
    const QString own = shown ? QString() : block.text();
    const QStringView text = shown ? *shown : QStringView(own);
    const QStringView part = text.mid(from, to - from);
    if (!MayHoldStandIn(part)) {
        Append(out, part);
        return;
    }
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(fragment.position() - block.position(), from);
        const int end = std::min(fragment.position() - block.position() + fragment.length(), to);
        const QTextCharFormat format = fragment.charFormat();
        const bool standIn = format.objectType() == kStandInObject;
        const auto original = static_cast<char16_t>(format.intProperty(kOriginalProperty));
        for (int i = start; i < end; ++i) {
            const char16_t shown = text.at(i).unicode();
            out.push_back(standIn && StandInFor(original) == shown ? original : shown);
        }
    }
}

// Writes the display form into the document at a cursor. Characters and breaks of one kind are
// gathered and inserted together: "\n" opens a paragraph whose break takes the format the
// gathered text is inserted with, so the characters before it take the same format, which only
// a break's own is ever read from. A break of another kind and a stand-in start a new batch.
class CursorBuilder : public DisplayBuilder {
public:
    explicit CursorBuilder(QTextCursor& cursor) : cursor_(cursor) {}

    void Run(TextView characters) override { pending_.append(QStringView(characters)); }

    void Break(BreakKind kind) override {
        if (pendingKind_ && *pendingKind_ != kind) {
            Flush();
        }
        pending_.append(u'\n');
        pendingKind_ = kind;
    }

    void StandIn(char16_t original, char16_t shown) override {
        Flush();
        cursor_.insertText(QString(QChar(shown)), StandInFormat(original));
    }

    void Flush() {
        if (!pending_.isEmpty()) {
            cursor_.insertText(pending_,
                               BreakDocument::FormatOf(pendingKind_.value_or(BreakKind::CrLf)));
            pending_.clear();
        }
        pendingKind_.reset();
    }

private:
    QTextCursor& cursor_;
    QString pending_;
    std::optional<BreakKind> pendingKind_;
};

// The kind of the break before a block that is not the first: QTextBlock::charFormat() is the
// format of the break character just before the block.
BreakKind KindOfBreakBefore(const QTextBlock& block) {
    return static_cast<BreakKind>(block.charFormat().intProperty(kBreakKindProperty));
}

// The kinds of the breaks of a whole document, read block after block: the kind is looked up by
// the break's format index, among the document's few formats, rather than by building each
// break's format anew.
class BreakKinds {
public:
    explicit BreakKinds(const QTextDocument& document) {
        const QList<QTextFormat> formats = document.allFormats();
        kinds_.reserve(static_cast<std::size_t>(formats.size()));
        for (const QTextFormat& format : formats) {
            kinds_.push_back(static_cast<BreakKind>(format.intProperty(kBreakKindProperty)));
        }
    }

    // The kind of the break before a block that is not the first.
    BreakKind Before(const QTextBlock& block) const {
        const int index = block.charFormatIndex();
        return index >= 0 && static_cast<std::size_t>(index) < kinds_.size()
                   ? kinds_[static_cast<std::size_t>(index)]
                   : KindOfBreakBefore(block);
    }

private:
    std::vector<BreakKind> kinds_;
};

}  // namespace

BreakDocument::BreakDocument(QTextDocument& document) : document_(document) {
    // A document reports its changes only once it has a layout: a bare one gets its default.
    document_.documentLayout();
    following_ = QObject::connect(
        &document_, &QTextDocument::contentsChange,
        [this](int position, int removed, int added) { Changed(position, removed, added); });
}

BreakDocument::~BreakDocument() {
    QObject::disconnect(following_);
}

// Rebuilds the index entries of the lines the change touched, and of the first line after them,
// which anchors the shift of all the lines that follow. Lines before the change keep their
// entries: the break before the line holding `position` lies before it, out of the change.
void BreakDocument::Changed(int position, int removed, int added) {
    if (!indexValid_) {
        return;
    }
    const int oldEnd = index_.DocumentLength();
    const std::size_t first = index_.LineOfPosition(position);
    std::size_t end = index_.LineOfPosition(std::min(position + removed, oldEnd)) + 1;
    const bool tail = end < index_.LineCount();
    if (tail) {
        ++end;
    }
    const int lastNew =
        document_.findBlock(std::min(position + added, EndPosition())).blockNumber() +
        (tail ? 1 : 0);
    std::vector<OffsetIndex::Line> lines;
    for (QTextBlock block = document_.findBlockByNumber(static_cast<int>(first));
         block.isValid() && block.blockNumber() <= lastNew; block = block.next()) {
        lines.push_back({block.length() - 1, KindOf(block)});
    }
    index_.ReplaceLines(first, end, lines);
    // Whatever the change reported, an index that does not fit the document is built anew.
    indexValid_ = index_.DocumentLength() == EndPosition() &&
                  index_.LineCount() == static_cast<std::size_t>(document_.blockCount());
}

BreakKind BreakDocument::KindOf(const QTextBlock& block) {
    return block.blockNumber() > 0 ? KindOfBreakBefore(block) : BreakKind::CrLf;
}

QTextCharFormat BreakDocument::FormatOf(BreakKind kind) {
    QTextCharFormat format;
    if (kind != BreakKind::CrLf) {
        format.setProperty(kBreakKindProperty, static_cast<int>(kind));
    }
    return format;
}

int BreakDocument::EndPosition() const {
    return document_.characterCount() - 1;
}

// One piece of raw text for the whole document, cut into lines by the kept index, rather than
// a walk over the document's blocks, because asking each block for its break's format costs
// two tree look-ups a line.
template <typename Reader>
void BreakDocument::ForEachPiece(Reader&& reader) const {
    const OffsetIndex& index = Index();
    const QString raw = document_.toRawText();
    const QStringView characters(raw);
    Text restored;
    int start = 0;
    for (std::size_t line = 0; line < index.LineCount(); ++line) {
        if (line > 0 && !reader(BreakCharacters(index.KindBefore(line)))) {
            return;
        }
        const int length = index.LineLength(line);
        const QStringView shown = characters.mid(start, length);
        TextView piece(reinterpret_cast<const char16_t*>(shown.utf16()),
                       static_cast<std::size_t>(shown.size()));
        if (MayHoldStandIn(shown)) {
            restored.clear();
            AppendBlockText(document_.findBlock(start), 0, length, restored, shown);
            piece = restored;
        }
        if (!piece.empty() && !reader(piece)) {
            return;
        }
        start += length + 1;
    }
}

Text BreakDocument::AllText() const {
    Text out;
    out.reserve(static_cast<std::size_t>(Index().TextLength()));
    ForEachPiece([&out](TextView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

void BreakDocument::ReadText(const std::function<bool(TextView)>& reader) const {
    ForEachPiece(reader);
}

Text BreakDocument::TextBetweenPositions(int from, int to) const {
    Text out;
    from = std::clamp(from, 0, EndPosition());
    to = std::clamp(to, from, EndPosition());
    out.reserve(static_cast<std::size_t>(to - from));
    for (QTextBlock block = document_.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = block.position();
        if (start > from) {
            out.append(BreakCharacters(KindOfBreakBefore(block)));
        }
        const int length = block.length() - 1;
        AppendBlockText(block, std::max(from, start) - start, std::min(to, start + length) - start,
                        out);
    }
    return out;
}

Text BreakDocument::TextBetweenOffsets(int from, int to) const {
    const OffsetIndex& index = Index();
    from = std::clamp(from, 0, index.TextLength());
    to = std::clamp(to, from, index.TextLength());
    const int start = index.PositionAtOrBefore(from);
    const Text around = TextBetweenPositions(start, index.PositionAtOrAfter(to));
    return around.substr(static_cast<std::size_t>(from - index.TextOffset(start)),
                         static_cast<std::size_t>(to - from));
}

std::optional<BreakKind> BreakDocument::KindEndingAt(int position) const {
    const QTextBlock block = document_.findBlock(position);
    if (block.isValid() && block.position() == position && block.blockNumber() > 0) {
        return KindOf(block);
    }
    return std::nullopt;
}

std::optional<BreakKind> BreakDocument::KindStartingAt(int position) const {
    const QTextBlock block = document_.findBlock(position);
    if (block.isValid() && position == block.position() + block.length() - 1 &&
        block.next().isValid()) {
        return KindOf(block.next());
    }
    return std::nullopt;
}

int BreakDocument::ReplacePositions(int from, int to, TextView text) {
    from = std::clamp(from, 0, EndPosition());
    to = std::clamp(to, from, EndPosition());
    Text piece(text);
    if (KindEndingAt(from) == BreakKind::Cr) {
        --from;
        piece.insert(piece.begin(), u'\r');
    }
    const bool joinsLf = KindStartingAt(to) == BreakKind::Lf;
    if (joinsLf) {
        ++to;
        piece.push_back(u'\n');
    }
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    CursorBuilder builder(cursor);
    BuildDisplay(piece, static_cast<std::size_t>(from - cursor.block().position()), builder);
    builder.Flush();
    cursor.endEditBlock();
    // The joined LF is one break at the very end, whether it paired with the text's last CR.
    return cursor.position() - (joinsLf ? 1 : 0);
}

void BreakDocument::ReplaceOffsets(int from, int to, TextView text) {
    const OffsetIndex& index = Index();
    from = std::clamp(from, 0, index.TextLength());
    to = std::clamp(to, from, index.TextLength());
    const int start = index.PositionAtOrBefore(from);
    const int end = index.PositionAtOrAfter(to);
    // An edge inside a CR LF pair keeps the half of the pair outside the replaced range.
    Text piece;
    piece.reserve(text.size() + 2);
    if (index.TextOffset(start) < from) {
        piece.push_back(u'\r');
    }
    piece.append(text);
    if (index.TextOffset(end) > to) {
        piece.push_back(u'\n');
    }
    ReplacePositions(start, end, piece);
}

void BreakDocument::ReplaceAll(TextView text) {
    document_.setUndoRedoEnabled(false);
    ReplacePositions(0, EndPosition(), text);
    document_.setUndoRedoEnabled(true);
}

void BreakDocument::MakeBreaksCrLf(int from, int to) {
    QTextCursor cursor(&document_);
    bool joined = false;
    // The break that starts a block stands just before the block's first position.
    for (QTextBlock block = document_.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() <= from || KindOf(block) == BreakKind::CrLf) {
            continue;
        }
        if (!joined) {
            cursor.joinPreviousEditBlock();
            joined = true;
        }
        cursor.setPosition(block.position());
        cursor.setBlockCharFormat(FormatOf(BreakKind::CrLf));
    }
    if (joined) {
        cursor.endEditBlock();
        // Called while the document reports a change, it reports none of this: the index is
        // brought up to date here.
        Changed(from, to - from, to - from);
    }
}

const OffsetIndex& BreakDocument::Index() const {
    if (!indexValid_) {
        index_.Clear();
        const BreakKinds kinds(document_);
        const QTextBlock first = document_.begin();
        index_.AddLine(first.length() - 1, BreakKind::CrLf);
        for (QTextBlock block = first.next(); block.isValid(); block = block.next()) {
            index_.AddLine(block.length() - 1, kinds.Before(block));
        }
        indexValid_ = true;
    }
    return index_;
}

}  // namespace platform::qt
