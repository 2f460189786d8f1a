#include "search/FindNext.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "search/TextSearch.h"

namespace search {

using platform::Text;
using platform::TextView;

namespace {

// Characters gathered before they are folded together: few enough to stay in the processor's
// cache, many enough that each call of the platform's conversion does real work.
constexpr std::size_t kFoldedChunk = 16384;

// Folds to upper case unless case matters. The platform's upper-case conversion maps one
// character to one, so offsets in a folded text are offsets in the control's text.
Text Folded(const SearchTarget& target, Text text) {
    return target.state.FindMatchCase == 0 ? target.os.UpperCase(std::move(text)) : text;
}

// Feeds a scanner with the text as it comes, folded unless case matters, and hands each
// occurrence's offset to `onOccurrence` for as long as it returns true. Folding goes a chunk at
// a time, whatever the size of the pieces: a big note is never copied whole. A chunk never ends
// between the two halves of a character beyond the basic plane, which a platform may convert
// together.
template <typename OnOccurrence>
class FoldedScan {
public:
    FoldedScan(const SearchTarget& target, TextView needle, std::size_t firstOffset,
               OnOccurrence& onOccurrence)
        : target_(target),
          fold_(target.state.FindMatchCase == 0),
          scanner_(needle),
          firstOffset_(firstOffset),
          onOccurrence_(onOccurrence) {}

    // False once `onOccurrence` wants no more.
    bool Going() const { return going_; }

    void Feed(TextView piece) {
        if (!fold_) {
            Scan(piece);
            return;
        }
        while (going_ && !piece.empty()) {
            const std::size_t taken = std::min(piece.size(), kFoldedChunk - chunk_.size());
            chunk_.append(piece.substr(0, taken));
            piece.remove_prefix(taken);
            if (chunk_.size() == kFoldedChunk) {
                ScanChunk(platform::IsHighSurrogate(chunk_.back()) ? 1 : 0);
            }
        }
    }

    void Finish() {
        if (going_ && !chunk_.empty()) {
            ScanChunk(0);
        }
    }

private:
    void Scan(TextView characters) {
        while (going_) {
            const std::optional<std::size_t> found = scanner_.Next(characters);
            if (!found) {
                break;
            }
            going_ = onOccurrence_(firstOffset_ + *found);
        }
    }

    // Scans the chunk but its last `kept` characters, which start the next one.
    void ScanChunk(std::size_t kept) {
        const Text next = chunk_.substr(chunk_.size() - kept);
        chunk_.resize(chunk_.size() - kept);
        chunk_ = Folded(target_, std::move(chunk_));
        Scan(chunk_);
        chunk_.assign(next);
    }

    const SearchTarget& target_;
    const bool fold_;
    OccurrenceScanner scanner_;
    const std::size_t firstOffset_;
    OnOccurrence& onOccurrence_;
    Text chunk_;
    bool going_ = true;
};

// Scans the control's text from offset `from` to offset `to` for `needle`, see FoldedScan.
template <typename OnOccurrence>
void ScanText(const SearchTarget& target, TextView needle, std::size_t from, std::size_t to,
              OnOccurrence onOccurrence) {
    FoldedScan<OnOccurrence> scan(target, needle, from, onOccurrence);
    std::size_t offset = 0;
    target.control.ReadText([&](TextView piece) {
        const std::size_t pieceStart = offset;
        offset += piece.size();
        if (offset <= from) {
            return true;
        }
        if (pieceStart >= to) {
            return false;
        }
        const std::size_t skipped = from > pieceStart ? from - pieceStart : 0;
        scan.Feed(piece.substr(skipped, std::min(offset, to) - pieceStart - skipped));
        return scan.Going() && offset < to;
    });
    scan.Finish();
}

// Whether this step carries on from the previous one: the selection still starts where that
// step left it, there is a selection, and neither the dialog nor the search text is new.
bool ContinuesPreviousStep(const SearchTarget& target) {
    const bool sameStart = target.control.SelStart() == target.state.FindLastStart;
    return sameStart && target.state.FindNewSearch == 0 && target.control.SelLength() > 0;
}

// Down: the first occurrence from the selection start, or from just after the current
// occurrence when the step continues or the selection already is the search text. Overlapping
// occurrences are passed over.
std::optional<std::size_t> FindDownwards(const SearchTarget& target, const Text& needle,
                                         bool continues) {
    std::size_t start = static_cast<std::size_t>(target.control.SelStart());
    const bool selectionMatches =
        target.control.SelLength() > 0 && Folded(target, target.control.SelText()) == needle;
    if (continues || selectionMatches) {
        start += needle.size();
    }
    std::optional<std::size_t> first;
    ScanText(target, needle, start, SIZE_MAX, [&first](std::size_t found) {
        first = found;
        return false;
    });
    return first;
}

// Up: the nearest occurrence that ends at or before the selection start; one that overlaps
// the selection start is never taken.
std::optional<std::size_t> FindUpwards(const SearchTarget& target, const Text& needle) {
    const auto selectionStart = static_cast<std::size_t>(target.control.SelStart());
    std::optional<std::size_t> last;
    ScanText(target, needle, 0, selectionStart, [&last](std::size_t found) {
        last = found;
        return true;
    });
    return last;
}

}  // namespace

Text NotFoundPrompt(const Text& searchText) {
    return u"Impossible de trouver \"" + searchText + u"\"";
}

void FindNext(const SearchTarget& target) {
    Module1& state = target.state;
    if (state.FindText.empty()) {
        return;
    }
    const bool continues = ContinuesPreviousStep(target);
    const Text needle = Folded(target, state.FindText);
    const std::optional<std::size_t> found = state.FindDirection == Module1::kDown
                                                 ? FindDownwards(target, needle, continues)
                                                 : FindUpwards(target, needle);
    if (found) {
        target.control.SetSelStart(static_cast<std::int32_t>(*found));
        target.control.SetSelLength(static_cast<std::int32_t>(needle.size()));
    } else {
        target.messages.Show(NotFoundPrompt(state.FindText), platform::MessageStyle::OkOnly);
    }
    state.FindLastStart = target.control.SelStart();
    state.FindNewSearch = 0;
}

}  // namespace search
