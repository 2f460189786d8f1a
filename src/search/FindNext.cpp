#include "search/FindNext.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "search/FoldedScan.h"

namespace search {

using platform::Text;

namespace {

bool Folds(const SearchTarget& target) {
    return target.state.FindMatchCase == 0;
}

// Folds to upper case unless case matters. The platform's upper-case conversion maps one
// character to one, so offsets in a folded text are offsets in the control's text.
Text Folded(const SearchTarget& target, Text text) {
    return Folds(target) ? target.os.UpperCase(std::move(text)) : text;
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
    ScanFolded(target.control, target.os, Folds(target), needle, start, SIZE_MAX,
               [&first](std::size_t found) {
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
    ScanFolded(target.control, target.os, Folds(target), needle, 0, selectionStart,
               [&last](std::size_t found) {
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
