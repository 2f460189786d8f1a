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

// Reads the control's text from offset `from` to offset `to` into `scanner`, folded unless
// case matters, and hands each occurrence's offset in the text to `onOccurrence` for as long
// as it returns true. The text is read in the control's pieces and folded a chunk at a time:
// a big note is never copied whole. A chunk never ends between the two halves of a character
// beyond the basic plane, which the platform converts together.
template <typename OnOccurrence>
void ScanText(const SearchTarget& target, OccurrenceScanner& scanner, std::size_t from,
              std::size_t to, OnOccurrence&& onOccurrence) {
    const bool fold = target.state.FindMatchCase == 0;
    bool going = true;
    const auto scan = [&](TextView characters) {
        while (going) {
            const std::optional<std::size_t> found = scanner.Next(characters);
            if (!found) {
                break;
            }
            going = onOccurrence(from + *found);
        }
    };
    Text chunk;
    const auto scanChunk = [&](std::size_t keep) {
        Text kept = chunk.substr(chunk.size() - keep);
        chunk.resize(chunk.size() - keep);
        chunk = Folded(target, std::move(chunk));
        scan(chunk);
        chunk.assign(kept);
    };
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
        piece = piece.substr(skipped, std::min(offset, to) - pieceStart - skipped);
        if (!fold) {
            scan(piece);
        } else {
            chunk.append(piece);
            if (chunk.size() >= kFoldedChunk) {
                scanChunk(platform::IsHighSurrogate(chunk.back()) ? 1 : 0);
            }
        }
        return going && offset < to;
    });
    if (going && !chunk.empty()) {
        scanChunk(0);
    }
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
    OccurrenceScanner scanner(needle);
    std::optional<std::size_t> first;
    ScanText(target, scanner, start, SIZE_MAX, [&first](std::size_t found) {
        first = found;
        return false;
    });
    return first;
}

// Up: the nearest occurrence that ends at or before the selection start; one that overlaps
// the selection start is never taken.
std::optional<std::size_t> FindUpwards(const SearchTarget& target, const Text& needle) {
    const auto selectionStart = static_cast<std::size_t>(target.control.SelStart());
    OccurrenceScanner scanner(needle);
    std::optional<std::size_t> last;
    ScanText(target, scanner, 0, selectionStart, [&last](std::size_t found) {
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
