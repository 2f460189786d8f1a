/*
 * Maps between document positions and text offsets using three parallel vectors, one entry per
 * line: where the line starts in the document, where it starts in the text, and the kind of break
 * before it. A line's length is never stored; it is the gap to the next line's start less one, so
 * only `lastLength_` holds a length, that of the final line. AddLine appends lines in order,
 * ReplaceLines splices a run of them and shifts the lines after it, and every look-up is an
 * upper_bound over one of the start vectors.
 */
#include "platform/qt/exacttext/OffsetIndex.h"

#include <algorithm>
#include <cstddef>

namespace platform::qt {

void OffsetIndex::Clear() {
    lineStarts_.clear();
    lineTextStarts_.clear();
    kindsBefore_.clear();
    lastLength_ = 0;
}

void OffsetIndex::AddLine(int length, BreakKind before) {
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        lineTextStarts_.push_back(0);
    } else {
        // Every break takes one document position but BreakWidth characters of text: after a line
        // "ab" and a CrLf, the next line starts at position 3 and at offset 4; after a Soft break,
        // at position 3 and offset 2.
        lineStarts_.push_back(lineStarts_.back() + lastLength_ + 1);
        lineTextStarts_.push_back(lineTextStarts_.back() + lastLength_ + BreakWidth(before));
    }
    kindsBefore_.push_back(before);
    lastLength_ = length;
}

std::size_t OffsetIndex::LineOfPosition(int position) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - lineStarts_.begin(), 1)) - 1;
}

void OffsetIndex::ReplaceLines(std::size_t first, std::size_t end, const std::vector<Line>& lines) {
    const bool tail = end < lineStarts_.size();
    // The old start of line `end - 1`, which the caller's last new line must be, anchors the shift
    // applied to every line after it.
    const int anchorStart = tail ? lineStarts_[end - 1] : 0;
    const int anchorTextStart = tail ? lineTextStarts_[end - 1] : 0;
    const std::vector<int> tailStarts(lineStarts_.begin() + static_cast<std::ptrdiff_t>(end),
                                      lineStarts_.end());
    const std::vector<int> tailTextStarts(
        lineTextStarts_.begin() + static_cast<std::ptrdiff_t>(end), lineTextStarts_.end());
    const std::vector<BreakKind> tailKinds(kindsBefore_.begin() + static_cast<std::ptrdiff_t>(end),
                                           kindsBefore_.end());
    // AddLine overwrites `lastLength_`, so the final line's length is saved here and put back once
    // the tail is re-added.
    const int finalLength = lastLength_;
    // Recovers the length of the last kept line from the starts, so that the first AddLine below
    // places the new line right after it.
    const int keptLastLength = first > 0 ? lineStarts_[first] - lineStarts_[first - 1] - 1 : 0;
    lineStarts_.resize(first);
    lineTextStarts_.resize(first);
    kindsBefore_.resize(first);
    lastLength_ = keptLastLength;
    for (const Line& line : lines) {
        AddLine(line.length, line.before);
    }
    if (!tail) {
        return;
    }
    const int positionShift = lineStarts_.back() - anchorStart;
    const int textShift = lineTextStarts_.back() - anchorTextStart;
    for (std::size_t i = 0; i < tailStarts.size(); ++i) {
        lineStarts_.push_back(tailStarts[i] + positionShift);
        lineTextStarts_.push_back(tailTextStarts[i] + textShift);
        kindsBefore_.push_back(tailKinds[i]);
    }
    lastLength_ = finalLength;
}

int OffsetIndex::DocumentLength() const {
    return lineStarts_.empty() ? 0 : lineStarts_.back() + lastLength_;
}

int OffsetIndex::TextLength() const {
    return lineTextStarts_.empty() ? 0 : lineTextStarts_.back() + lastLength_;
}

int OffsetIndex::LineLength(std::size_t line) const {
    return line + 1 < lineStarts_.size() ? lineStarts_[line + 1] - lineStarts_[line] - 1
                                         : lastLength_;
}

std::size_t OffsetIndex::LineOfOffset(int offset) const {
    const auto after = std::upper_bound(lineTextStarts_.begin(), lineTextStarts_.end(), offset);
    // No guard is needed: callers clamp `offset` to at least 0 and the first text start is 0, so
    // upper_bound never returns begin().
    return static_cast<std::size_t>(after - lineTextStarts_.begin()) - 1;
}

int OffsetIndex::TextOffset(int position) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    position = std::clamp(position, 0, DocumentLength());
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    const auto line = static_cast<std::size_t>(after - lineStarts_.begin()) - 1;
    // Within a line, positions and offsets advance together, so the distance from the line's start
    // carries over unchanged.
    return lineTextStarts_[line] + (position - lineStarts_[line]);
}

int OffsetIndex::PositionAtOrBefore(int offset) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    offset = std::clamp(offset, 0, TextLength());
    const std::size_t line = LineOfOffset(offset);
    // With line "ab" then CrLf, offset 3 sits between the CR and the LF; inLine is 3, beyond
    // length 2, so the min gives position 2, the end of the line.
    return lineStarts_[line] + std::min(offset - lineTextStarts_[line], LineLength(line));
}

int OffsetIndex::PositionAtOrAfter(int offset) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    offset = std::clamp(offset, 0, TextLength());
    const std::size_t line = LineOfOffset(offset);
    const int inLine = offset - lineTextStarts_[line];
    // Only an offset inside a CR LF pair gets here, since an offset past the whole break falls in
    // the next line; the answer is the next line's start, position 3 in the same example.
    if (inLine > LineLength(line)) {
        return lineStarts_[line + 1];
    }
    return lineStarts_[line] + inLine;
}

}  // namespace platform::qt
