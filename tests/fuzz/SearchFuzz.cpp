// One search step selects exactly what a plain scan, made position by position as the step's
// rules say, finds: downwards and upwards, with and without regard to case, from any caret,
// selection and state of the previous step; and says "not found" exactly when it finds none.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "FuzzInput.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "search/FindNext.h"

namespace {

using platform::Text;

// True when needle matches haystack at the 0-based index at; a needle running past the end never
// matches, and an empty one matches at any index up to the size.
bool OccursAt(const Text& haystack, const Text& needle, std::size_t at) {
    if (at + needle.size() > haystack.size()) {
        return false;
    }
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (haystack[at + i] != needle[i]) {
            return false;
        }
    }
    return true;
}

// The found position, 1-based, or 0 (or less) for none.
long long PlainScan(const Module1& state, std::int32_t selStart, std::int32_t selLength,
                    const Text& text, platform::OperatingSystem& os) {
    // Without match case, both sides and the selection are upper-cased by the OperatingSystem that
    // the search step also gets.
    const bool matchCase = state.FindMatchCase != 0;
    const Text needle = matchCase ? state.FindText : os.UpperCase(state.FindText);
    const Text haystack = matchCase ? text : os.UpperCase(text);
    const Text selectionText = selLength > 0 ? text.substr(static_cast<std::size_t>(selStart),
                                                           static_cast<std::size_t>(selLength))
                                             : Text();
    const Text selection = matchCase ? selectionText : os.UpperCase(selectionText);
    const auto length = static_cast<long long>(needle.size());
    long long s = selStart;
    // Downwards, the scan starts just after the caret. It starts after the selection's start plus
    // the needle length when the previous step is being continued or the selection already equals
    // the needle. E.g. selStart 3 over a selected match of length 2 scans from 1-based position 6.
    if (state.FindDirection == 1) {
        const bool continues =
            selStart == state.FindLastStart && state.FindNewSearch == 0 && selLength > 0;
        const bool matches = selLength > 0 && !needle.empty() && selection == needle;
        if (continues || matches) {
            s += length;
        }
        for (long long p = s + 1; p <= static_cast<long long>(haystack.size()); ++p) {
            if (OccursAt(haystack, needle, static_cast<std::size_t>(p - 1))) {
                return p;
            }
        }
        return 0;
    }
    // Upwards, the first candidate is the one ending at the caret. E.g. caret 5 with a needle of 2
    // tries 4, 3, 2, 1.
    long long candidate = s - length + 1;
    while (candidate >= 1) {
        if (OccursAt(haystack, needle, static_cast<std::size_t>(candidate - 1))) {
            return candidate;
        }
        --candidate;
    }
    // On a miss, candidate is 0 or below, which the caller reads as none.
    return candidate;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Module1 state;
    state.FindMatchCase = input.ConsumeBool() ? -1 : 0;
    state.FindDirection = input.ConsumeBool() ? 1 : 0;
    state.FindNewSearch = input.ConsumeBool() ? -1 : 0;
    state.FindText = fuzzing::SmallAlphabetText(input, 6);
    const Text text = fuzzing::SmallAlphabetText(input, 512);
    const auto length = static_cast<std::int32_t>(text.size());
    // The selection always lies inside the text. FindLastStart either equals selStart, which
    // allows a continued search, or is any position.
    const std::int32_t selStart = input.ConsumeIntegralInRange<std::int32_t>(0, length);
    const std::int32_t selLength = input.ConsumeIntegralInRange<std::int32_t>(0, length - selStart);
    state.FindLastStart =
        input.ConsumeBool() ? selStart : input.ConsumeIntegralInRange<std::int32_t>(0, length);
    if (state.FindText.empty()) {
        return 0;  // the dialog never starts a search without a text
    }

    platform::memory::MemoryTextBox control;
    control.SetText(text);
    control.SetSelStart(selStart);
    control.SetSelLength(selLength);
    platform::memory::MemoryOperatingSystem os;
    platform::memory::MemoryMessageBoxes messages;
    // The expectation comes from a copy because FindNext changes state.
    const Module1 before = state;
    const long long expected = PlainScan(before, selStart, selLength, text, os);

    search::FindNext({state, control, os, messages});
    if (expected > 0) {
        fuzzing::Require(messages.shown.empty());
        // SelStart is 0-based while the scan is 1-based, hence expected - 1.
        fuzzing::Require(control.SelStart() == expected - 1);
        fuzzing::Require(control.SelLength() == static_cast<std::int32_t>(state.FindText.size()));
    } else {
        fuzzing::Require(messages.shown.size() == 1);
        fuzzing::Require(messages.shown[0].prompt == search::NotFoundPrompt(state.FindText));
        // On a miss, exactly one not-found message is shown and the selection is untouched.
        fuzzing::Require(control.SelStart() == selStart && control.SelLength() == selLength);
    }
    fuzzing::Require(control.GetText() == text);
    // Either way, FindLastStart ends at the caret and FindNewSearch is cleared, which is what the
    // next step's continue rule reads.
    fuzzing::Require(state.FindLastStart == control.SelStart() && state.FindNewSearch == 0);
    return 0;
}
