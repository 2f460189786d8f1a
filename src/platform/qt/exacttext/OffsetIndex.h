#pragma once

#include <cstddef>
#include <vector>

#include "platform/qt/exacttext/TextBreaks.h"

namespace platform::qt {

// Maps positions in the text box's document, where every break is one position, to offsets
// in the program's text, where a CR LF pair is two characters and a soft break none, and
// back. Built line by line; each look-up is a binary search.
class OffsetIndex {
public:
    void Clear();
    // Appends the document's next line: its length and the kind of the break before it (not
    // looked at for the first line).
    void AddLine(int length, BreakKind before);

    // One line of the document as AddLine takes it.
    struct Line {
        int length;
        BreakKind before;
    };
    // The first line whose start lies after `position`, less one: the line holding it.
    std::size_t LineOfPosition(int position) const;
    std::size_t LineCount() const { return lineStarts_.size(); }
    // The kind of the break before `line`, which must not be the first line.
    BreakKind KindBefore(std::size_t line) const { return kindsBefore_[line]; }
    // The number of characters of `line`, its break excluded.
    int LineLength(std::size_t line) const;
    // Replaces the lines from `first` to `end` (excluded) by `lines`. When lines follow `end`,
    // the last of `lines` is the old line `end - 1` itself, unchanged but maybe moved, and the
    // lines after it move as far.
    void ReplaceLines(std::size_t first, std::size_t end, const std::vector<Line>& lines);

    int DocumentLength() const;
    int TextLength() const;

    // The text offset of a document position (clamped to the document).
    int TextOffset(int position) const;
    // The document position of a text offset (clamped to the text). An offset between the CR
    // and the LF of a pair has no position of its own: it gives the position before the break
    // or the one after it.
    int PositionAtOrBefore(int offset) const;
    int PositionAtOrAfter(int offset) const;

private:
    std::size_t LineOfOffset(int offset) const;

    std::vector<int> lineStarts_;      // document positions
    std::vector<int> lineTextStarts_;  // text offsets
    // Kept because the widths in the offsets cannot tell a lone CR from a lone LF, and the
    // document can only give a break's kind at a cost that adds up over a big note.
    std::vector<BreakKind> kindsBefore_;
    int lastLength_ = 0;
};

}  // namespace platform::qt
