/*
 * Tests search::OccurrenceScanner against plain candidate-by-candidate scans. The helpers wrap the
 * scanner for a downward search from a position and an upward search ending by a position.
 * ScanDown and ScanUp give the reference answers, and AllTexts enumerates every short text over
 * two letters for an exhaustive comparison. ScannedStarts feeds one scanner a text in pieces: its
 * results are compared, unshifted, with starts in the whole text, so the scanner counts positions
 * across all the pieces it has been given. Each call to Next consumes the piece it is given, and
 * it returns nothing only once that piece is used up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "search/TextSearch.h"

namespace {

using platform::Text;
using platform::TextView;

// Searches of a whole text through the scanner, down from `from` and up to `end`.
std::optional<std::size_t> FirstOccurrenceFrom(TextView haystack, TextView needle,
                                               std::size_t from) {
    // Without this check, substr would throw out_of_range for a start beyond the end.
    if (from > haystack.size()) {
        return std::nullopt;
    }
    search::OccurrenceScanner scanner(needle);
    TextView rest = haystack.substr(from);
    const std::optional<std::size_t> found = scanner.Next(rest);
    return found ? std::optional(from + *found) : std::nullopt;
}

// Repeated Next calls report occurrences in order, overlapping ones included, so the last one kept
// is the nearest that ends by end. end is clamped to the text's size.
std::optional<std::size_t> LastOccurrenceEndingBy(TextView haystack, TextView needle,
                                                  std::size_t end) {
    search::OccurrenceScanner scanner(needle);
    TextView before = haystack.substr(0, std::min(end, haystack.size()));
    std::optional<std::size_t> last;
    while (const std::optional<std::size_t> found = scanner.Next(before)) {
        last = found;
    }
    return last;
}

// The plain scans the fast searches must agree with: every candidate compared in turn.
std::optional<std::size_t> ScanDown(TextView haystack, TextView needle, std::size_t from) {
    // An empty needle fails the loop condition at once, giving nullopt.
    for (std::size_t start = from; !needle.empty() && start + needle.size() <= haystack.size();
         ++start) {
        if (haystack.substr(start, needle.size()) == needle) {
            return start;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ScanUp(TextView haystack, TextView needle, std::size_t end) {
    if (needle.empty() || end < needle.size()) {
        return std::nullopt;
    }
    // The candidate is kept one above the start so the unsigned loop stops at 1 without wrapping.
    // With end 3 and a needle of 2, starts 1 and then 0 are tried.
    for (std::size_t candidate = end - needle.size() + 1; candidate >= 1; --candidate) {
        if (haystack.substr(candidate - 1, needle.size()) == needle) {
            return candidate - 1;
        }
    }
    return std::nullopt;
}

// Every text of up to `length` characters over {a, b}.
std::vector<Text> AllTexts(std::size_t length) {
    // The vector grows while it is walked, so it is indexed rather than iterated. It ends with
    // 2^(length+1) - 1 texts: 511 for 8 and 31 for 4.
    std::vector<Text> texts{Text()};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].size() < length) {
            texts.push_back(texts[i] + u'a');
            texts.push_back(texts[i] + u'b');
        }
    }
    return texts;
}

TEST(TextSearch, AgreesWithTheCandidateByCandidateScanEverywhere) {
    const std::vector<Text> haystacks = AllTexts(8);
    const std::vector<Text> needles = AllTexts(4);
    for (const Text& haystack : haystacks) {
        for (const Text& needle : needles) {
            // at runs one past the size so starts beyond the end are checked; the upward reference
            // clamps at to the size as the helper does.
            for (std::size_t at = 0; at <= haystack.size() + 1; ++at) {
                const auto down = FirstOccurrenceFrom(haystack, needle, at);
                const auto up = LastOccurrenceEndingBy(haystack, needle, at);
                ASSERT_EQ(down, ScanDown(haystack, needle, at));
                ASSERT_EQ(up, ScanUp(haystack, needle, std::min(at, haystack.size())));
            }
        }
    }
}

// Every occurrence's start, overlapping ones included, candidate by candidate.
std::vector<std::size_t> EveryStart(TextView haystack, TextView needle) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at <= haystack.size(); ++at) {
        // Only an occurrence that begins exactly at at counts, which collects every start once.
        if (const auto found = ScanDown(haystack, needle, at); found && *found == at) {
            starts.push_back(at);
        }
    }
    return starts;
}

// Every occurrence the scanner finds in `haystack` handed over in pieces of `pieceSize`
// characters, the first piece `firstSize` long.
std::vector<std::size_t> ScannedStarts(TextView haystack, TextView needle, std::size_t firstSize,
                                       std::size_t pieceSize) {
    search::OccurrenceScanner scanner(needle);
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    // firstSize may be 0, so the first piece can be empty; at then stays put, and the next piece
    // starts from 0.
    for (bool first = true; at < haystack.size(); first = false) {
        TextView piece = haystack.substr(at, first ? firstSize : pieceSize);
        at += piece.size();
        while (const auto found = scanner.Next(piece)) {
            starts.push_back(*found);
        }
        EXPECT_TRUE(piece.empty());
    }
    return starts;
}

// Long texts, where whole blocks hold none of the needle's first character, and occurrences
// straddling the pieces wherever they are cut.
TEST(TextSearch, ScannerFindsEveryOccurrenceWhereverThePiecesAreCut) {
    // Runs of 40 'z' give long stretches free of the needles' first letters, except the needles
    // made of 'z'.
    const Text quiet(40, u'z');
    const std::vector<Text> haystacks{
        quiet + u"abaabab" + quiet + u"ab",
        u"ab" + quiet + quiet + u"aab",
        quiet + quiet + u"\u00E9t\u00E9",
        u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
    };
    const std::vector<Text> needles{
        u"ab", u"aab", u"abab", u"z", u"zzzzzzzzzzzzzzzzzza", u"\u00E9t\u00E9", u"aaab"};
    for (const Text& haystack : haystacks) {
        for (const Text& needle : needles) {
            const std::vector<std::size_t> expected = EveryStart(haystack, needle);
            for (std::size_t first = 0; first <= haystack.size(); ++first) {
                // Pieces of one, three, or the whole rest after a first piece cut at every
                // possible place.
                for (const std::size_t size : {std::size_t{1}, std::size_t{3}, haystack.size()}) {
                    ASSERT_EQ(ScannedStarts(haystack, needle, first, size), expected)
                        << "needle " << platform::ToAscii(needle) << ", first piece " << first
                        << ", then " << size;
                }
            }
        }
    }
}

TEST(TextSearch, NeedleAtTheVeryEndOfALongText) {
    const Text text = Text(1000, u'x') + u"fin";
    EXPECT_EQ(FirstOccurrenceFrom(text, u"fin", 0), 1000u);
    EXPECT_EQ(LastOccurrenceEndingBy(text, u"fin", text.size()), 1000u);
    // Ending one short of the size excludes the occurrence that ends at the size.
    EXPECT_FALSE(LastOccurrenceEndingBy(text, u"fin", text.size() - 1));
}

TEST(TextSearch, EmptyNeedleIsFoundNowhere) {
    EXPECT_FALSE(FirstOccurrenceFrom(u"abc", u"", 0));
    EXPECT_FALSE(LastOccurrenceEndingBy(u"abc", u"", 3));
}

TEST(TextSearch, StartBeyondTheEndFindsNothing) {
    EXPECT_FALSE(FirstOccurrenceFrom(u"abc", u"c", 4));
    EXPECT_EQ(FirstOccurrenceFrom(u"abc", u"c", 2), 2u);
}

TEST(TextSearch, WorksOnCharactersBeyondAscii) {
    // "été", space, the two-unit emoji, space, "été": the emoji starts at 4 and the second "été"
    // at 7. Ending by 9 cuts that one off, leaving 0.
    const Text text = u"\u00e9t\u00e9 \U0001F600 \u00e9t\u00e9";
    EXPECT_EQ(FirstOccurrenceFrom(text, u"\U0001F600", 0), 4u);
    EXPECT_EQ(LastOccurrenceEndingBy(text, u"\u00e9t\u00e9", text.size()), 7u);
    EXPECT_EQ(LastOccurrenceEndingBy(text, u"\u00e9t\u00e9", 9), 0u);
}

}  // namespace
