#include "search/FindNext.h"

#include <cstdint>
#include <optional>

#include "search/TextSearch.h"

namespace search {

using platform::Text;

namespace {

// The three texts a step compares, folded to upper case unless case matters. The platform's
// upper-case conversion maps one character to one, so offsets in the folded haystack are
// offsets in the control's text.
struct FoldedTexts {
    Text needle;
    Text haystack;
    Text selection;
};

FoldedTexts FoldedTextsOf(const SearchTarget& target) {
    FoldedTexts texts{target.state.FindText, target.control.GetText(), Text()};
    if (target.control.SelLength() > 0) {
        texts.selection = target.control.SelText();
    }
    if (target.state.FindMatchCase == 0) {
        texts.needle = target.os.UpperCase(texts.needle);
        texts.haystack = target.os.UpperCase(texts.haystack);
        texts.selection = target.os.UpperCase(texts.selection);
    }
    return texts;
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
std::optional<std::size_t> FindDownwards(const SearchTarget& target, const FoldedTexts& texts,
                                         bool continues) {
    std::size_t start = static_cast<std::size_t>(target.control.SelStart());
    const bool selectionMatches =
        target.control.SelLength() > 0 && !texts.needle.empty() && texts.selection == texts.needle;
    if (continues || selectionMatches) {
        start += texts.needle.size();
    }
    return FirstOccurrenceFrom(texts.haystack, texts.needle, start);
}

// Up: the nearest occurrence that ends at or before the selection start; one that overlaps
// the selection start is never taken.
std::optional<std::size_t> FindUpwards(const SearchTarget& target, const FoldedTexts& texts) {
    const auto selectionStart = static_cast<std::size_t>(target.control.SelStart());
    return LastOccurrenceEndingBy(texts.haystack, texts.needle, selectionStart);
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
    const FoldedTexts texts = FoldedTextsOf(target);
    const std::optional<std::size_t> found = state.FindDirection == Module1::kDown
                                                 ? FindDownwards(target, texts, continues)
                                                 : FindUpwards(target, texts);
    if (found) {
        target.control.SetSelStart(static_cast<std::int32_t>(*found));
        target.control.SetSelLength(static_cast<std::int32_t>(texts.needle.size()));
    } else {
        target.messages.Show(NotFoundPrompt(state.FindText), platform::MessageStyle::OkOnly);
    }
    state.FindLastStart = target.control.SelStart();
    state.FindNewSearch = 0;
}

}  // namespace search
