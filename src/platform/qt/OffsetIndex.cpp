/*
 * Maps between two numberings of the same lines. In positions, every line break counts one; in
 * text offsets, each break counts BreakWidth of its kind. AddLine must be called once per line, in
 * order. Each vector holds one start per line, and lastLength_ is the length of the last line
 * added, since no following start records it.
 */
#include "platform/qt/OffsetIndex.h"

#include <algorithm>

namespace platform::qt {

void OffsetIndex::Clear() {
    lineStarts_.clear();
    lineTextStarts_.clear();
    lastLength_ = 0;
}

void OffsetIndex::AddLine(int length, BreakKind before) {
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        lineTextStarts_.push_back(0);
    } else {
        // Example: lines of length 3 and 2, where the break before the second has width 2, give
        // position starts 0 and 4 and text starts 0 and 5.
        lineStarts_.push_back(lineStarts_.back() + lastLength_ + 1);
        lineTextStarts_.push_back(lineTextStarts_.back() + lastLength_ + BreakWidth(before));
    }
    lastLength_ = length;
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
    return static_cast<std::size_t>(after - lineTextStarts_.begin()) - 1;
}

int OffsetIndex::TextOffset(int position) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    position = std::clamp(position, 0, DocumentLength());
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    const auto line = static_cast<std::size_t>(after - lineStarts_.begin()) - 1;
    return lineTextStarts_[line] + (position - lineStarts_[line]);
}

int OffsetIndex::PositionAtOrBefore(int offset) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    offset = std::clamp(offset, 0, TextLength());
    const std::size_t line = LineOfOffset(offset);
    return lineStarts_[line] + std::min(offset - lineTextStarts_[line], LineLength(line));
}

int OffsetIndex::PositionAtOrAfter(int offset) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    offset = std::clamp(offset, 0, TextLength());
    const std::size_t line = LineOfOffset(offset);
    const int inLine = offset - lineTextStarts_[line];
    // An offset inside a wider break's extra characters rounds up to the next line's start here,
    // while PositionAtOrBefore clamps it to the line's end. The last line never takes this branch,
    // because offsets are clamped to TextLength.
    if (inLine > LineLength(line)) {
        return lineStarts_[line + 1];
    }
    return lineStarts_[line] + inLine;
}

}  // namespace platform::qt
