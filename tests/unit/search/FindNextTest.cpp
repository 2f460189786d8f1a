/*
 * Tests one search step, search::FindNext, over an in-memory text box. The SearchStep fixture sets
 * the module state as a freshly opened dialog leaves it. Step runs FindNext, checks its invariants
 * (FindLastStart equals the new selection start, FindNewSearch cleared), and reports the selection
 * and whether a message appeared. PiecewiseTextBox hands the text over in pieces, and the table
 * cases run with several piece sizes, so an occurrence straddling pieces must be found the same
 * way. The text is never rewritten by a step. Later tests cover continuation between steps, long
 * notes, surrogate pairs and an empty search text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "helpers/Flags.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "search/FindNext.h"

namespace {

using platform::Text;
using platform::TextView;

// Taken from Module1, so the tests follow whatever values it gives the two directions.
constexpr std::int16_t kUp = Module1::kUp;
constexpr std::int16_t kDown = Module1::kDown;
using helpers::kTrue;

// What a step leaves: the selection, and whether it reported that nothing was found.
struct Outcome {
    // notFound is set by Step when the number of shown messages grew during the step.
    std::int32_t selStart;
    std::int32_t selLength;
    bool notFound = false;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Found by googletest through argument-dependent lookup, so failing comparisons print outcomes
// readably.
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << "{" << outcome.selStart << ", " << outcome.selLength
        << (outcome.notFound ? ", not found}" : "}");
}

// An in-memory text box that hands its text over in pieces of `pieceSize` characters, as the
// real one hands it line by line and break by break: an occurrence may straddle pieces.
class PiecewiseTextBox : public platform::memory::MemoryTextBox {
public:
    // Stops as soon as the reader returns false. substr clamps the last piece, so a piece of size
    // 2 over "abc" gives "ab" then "c".
    void ReadText(const std::function<bool(TextView)>& reader) const override {
        const Text text = GetText();
        for (std::size_t at = 0; at < text.size(); at += pieceSize) {
            if (!reader(TextView(text).substr(at, pieceSize))) {
                return;
            }
        }
    }

    // The default of 2^30 gives every text these tests use in a single piece.
    std::size_t pieceSize = std::size_t{1} << 30;
};

// A search step over an in-memory text box, as the dialog leaves the state when it has just
// been opened: a new search that has not stepped yet.
class SearchStep : public testing::Test {
protected:
    // SetText is the only text write, which lets the table test expect exactly one write per run.
    void Open(const Text& text, std::int32_t selStart, std::int32_t selLength, const Text& findText,
              std::int16_t direction, std::int16_t matchCase = 0) {
        box.SetText(text);
        Select(selStart, selLength);
        state.FindText = findText;
        state.FindDirection = direction;
        state.FindMatchCase = matchCase;
        state.FindNewSearch = kTrue;
    }

    // Start is set before length because setting the start collapses the selection, as the dialog
    // test with SetSelStart(1) shows.
    void Select(std::int32_t start, std::int32_t length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    }

    // Every step must set FindLastStart to the new selection start and clear FindNewSearch,
    // whether or not it found anything.
    Outcome Step() {
        const std::size_t messagesBefore = platform.messages.shown.size();
        search::FindNext(target);
        EXPECT_EQ(state.FindLastStart, box.SelStart());
        EXPECT_EQ(state.FindNewSearch, 0);
        return {box.SelStart(), box.SelLength(), platform.messages.shown.size() > messagesBefore};
    }

    std::vector<Outcome> Steps(std::size_t count) {
        std::vector<Outcome> outcomes;
        for (std::size_t i = 0; i < count; ++i) {
            outcomes.push_back(Step());
        }
        return outcomes;
    }

    platform::memory::MemoryPlatform platform;
    PiecewiseTextBox box;
    Module1 state;
    // The os service is where case folding happens, which lets a later test swap in an operating
    // system that watches what is folded.
    search::SearchTarget target{state, box, platform.os, platform.messages};
};

struct StepCase {
    const char* name;
    Text text;
    std::int32_t selStart;
    std::int32_t selLength;
    Text findText;
    std::int16_t direction;
    std::int16_t matchCase;
    std::vector<Outcome> expected;
};

class SearchStepCases : public SearchStep, public testing::WithParamInterface<StepCase> {};

// Each case runs whole, then one character per piece, then two. The write count shows that the
// steps only read the text.
TEST_P(SearchStepCases, WalksThroughTheOccurrences) {
    const StepCase& c = GetParam();
    for (const std::size_t pieceSize : {std::size_t{1} << 30, std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(testing::Message() << "pieces of " << pieceSize);
        box.pieceSize = pieceSize;
        const int writesBefore = box.textWrites;
        Open(c.text, c.selStart, c.selLength, c.findText, c.direction, c.matchCase);
        EXPECT_EQ(Steps(c.expected.size()), c.expected);
        EXPECT_EQ(box.GetText(), c.text);
        EXPECT_EQ(box.textWrites, writesBefore + 1) << "a search step wrote the text";
    }
}

// Examples: "aaaa" with "aa" down gives 0, then 2, because a selection equal to the search text is
// passed. Up from 3 takes 1..3, the nearest occurrence ending by 3. In "xabcx" up from 3, "abc" at
// 1 overlaps 3 and is refused. Direction 7 searches up. In "a\r\nb\r\nab", each break counts two
// characters, putting "ab" at 6.
const StepCase kStepCases[] = {
    {"DownFromTheCaretFindsTheMatchAtTheCaret",
     u"abcabc",
     0,
     0,
     u"abc",
     kDown,
     0,
     {{0, 3}, {3, 3}, {3, 3, true}}},
    {"DownPassesOverOverlappingOccurrences",
     u"aaaa",
     0,
     0,
     u"aa",
     kDown,
     0,
     {{0, 2}, {2, 2}, {2, 2, true}}},
    {"UpFromTheVeryBeginningFindsNothing", u"abcabc", 0, 0, u"abc", kUp, 0, {{0, 0, true}}},
    {"UpFromTheEndWalksBackwards", u"abcabc", 6, 0, u"abc", kUp, 0, {{3, 3}, {0, 3}, {0, 3, true}}},
    {"UpNeverTakesAnOccurrenceOverlappingTheSelectionStart",
     u"xabcx",
     3,
     0,
     u"abc",
     kUp,
     0,
     {{3, 0, true}}},
    {"UpTakesTheNearestOccurrenceEndingAtTheSelectionStart",
     u"aaaa",
     3,
     0,
     u"aa",
     kUp,
     0,
     {{1, 2}, {1, 2, true}}},
    {"AnyDirectionButDownSearchesUp", u"abcabc", 6, 0, u"abc", 7, 0, {{3, 3}, {0, 3}}},
    {"DownNeedleLongerThanTheText", u"ab", 0, 0, u"abc", kDown, 0, {{0, 0, true}}},
    {"UpNeedleLongerThanThePartBeforeTheSelection",
     u"abcabc",
     2,
     0,
     u"abc",
     kUp,
     0,
     {{2, 0, true}}},
    {"DownFromTheEndOfTheText", u"abcabc", 6, 0, u"abc", kDown, 0, {{6, 0, true}}},
    {"CaseIgnoredFindsLowerCaseAndSelectsItAsWritten",
     u"xabcx",
     0,
     0,
     u"ABC",
     kDown,
     0,
     {{1, 3}, {1, 3, true}}},
    {"CaseIgnoredFoldsAccentedLetters",
     u"D\u00e9j\u00e0 vu",
     0,
     0,
     u"D\u00c9J\u00c0",
     kDown,
     0,
     {{0, 4}}},
    {"MatchCaseDoesNotFindOtherCase", u"xabcx", 0, 0, u"ABC", kDown, 1, {{0, 0, true}}},
    {"MatchCaseFindsTheSameCase", u"ABC abc", 0, 0, u"abc", kDown, 1, {{4, 3}, {4, 3, true}}},
    {"AnyNonZeroMatchCaseRespectsCase", u"ABC abc", 0, 0, u"abc", kDown, -1, {{4, 3}}},
    {"SelectionEqualToTheSearchTextIsPassedAtOnce",
     u"abc abc",
     0,
     3,
     u"abc",
     kDown,
     0,
     {{4, 3}, {4, 3, true}}},
    {"SelectionEqualUnderFoldingIsPassedToo", u"ABC abc", 0, 3, u"abc", kDown, 0, {{4, 3}}},
    {"NewSearchStartsAtTheSelectionStart", u"abcabc", 0, 3, u"ab", kDown, 0, {{0, 2}, {3, 2}}},
    {"LineBreaksCountTwo", u"a\r\nb\r\nab", 0, 0, u"AB", kDown, 0, {{6, 2}}},
};

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Table, SearchStepCases, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The prompt quotes the search text as typed, and its size of 27 shows nothing follows it. No
// title is passed even though the application has one.
TEST_F(SearchStep, NotFoundQuotesTheSearchTextAsTypedInAPlainBox) {
    Open(u"xyz", 0, 0, u"abc", kDown);
    platform.app.title = u"Mes notes";
    Step();
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    const platform::memory::ShownMessage& message = platform.messages.shown.front();
    EXPECT_EQ(message.prompt, u"Impossible de trouver \"abc\"");
    EXPECT_EQ(message.prompt.size(), 27u);
    EXPECT_EQ(message.style, platform::MessageStyle::OkOnly);
    EXPECT_FALSE(message.title.has_value());

    // "aBc" ignoring case finds "abc" first, and the second step's message still quotes "aBc".
    Open(u"abc", 0, 0, u"aBc", kDown);
    platform.messages.shown.clear();
    Steps(2);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown.front().prompt, u"Impossible de trouver \"aBc\"");
}

// The first step selects "Aa" at 0. Continuing from 0 + 2 = 2, the exact-case "aa" at 1 is not
// reachable, so nothing is found.
TEST_F(SearchStep, TickingMatchCaseBetweenStepsKeepsTheContinuation) {
    Open(u"Aaa", 0, 0, u"aa", kDown);
    EXPECT_EQ(Step(), (Outcome{0, 2}));
    state.FindMatchCase = 1;
    EXPECT_EQ(Step(), (Outcome{0, 2, true}));
}

// Down selects 0, then 3. Turning up from 3..6 finds 0 and then nothing, never 3 again.
TEST_F(SearchStep, UpAfterDownNeverSelectsTheSameOccurrence) {
    Open(u"abcabc", 0, 0, u"abc", kDown);
    EXPECT_EQ(Steps(2), (std::vector<Outcome>{{0, 3}, {3, 3}}));
    state.FindDirection = kUp;
    EXPECT_EQ(Steps(2), (std::vector<Outcome>{{0, 3}, {0, 3, true}}));
}

TEST_F(SearchStep, MovedCaretBetweenStepsIsTheNewStart) {
    Open(u"abcabcabc", 0, 0, u"abc", kDown);
    EXPECT_EQ(Step(), (Outcome{0, 3}));
    // A bare caret where the last step started: no selection, so no continuation.
    Select(0, 0);
    EXPECT_EQ(Step(), (Outcome{0, 3}));
    // A caret at 5, unlike the last start of 0, starts a new search from 5 and finds 6.
    Select(5, 0);
    EXPECT_EQ(Step(), (Outcome{6, 3}));
    // Same start as the step left it: it carries on past the search text's length.
    Select(6, 1);
    EXPECT_EQ(Step(), (Outcome{6, 1, true}));
    // Start 3 differs from the last start, 6, so the search restarts at 3 and takes the occurrence
    // there.
    Select(3, 1);
    EXPECT_EQ(Step(), (Outcome{3, 3}));
}

// Notes far longer than what a step folds at once, read in pieces of several sizes: the one
// occurrence is found wherever it lies, across every cut, in both directions, case ignored or not.
TEST_F(SearchStep, FindsTheOneOccurrenceOfALongNoteWhereverItLies) {
    // The places cluster six either side of 16384 and 32768, plus the two ends of the text.
    constexpr std::size_t kLength = 40000;
    std::vector<std::size_t> places{0, 1, kLength - 3};
    for (std::size_t around : {std::size_t{16384}, std::size_t{32768}}) {
        for (std::size_t at = around - 6; at <= around + 6; ++at) {
            places.push_back(at);
        }
    }
    for (const std::size_t pieceSize : {std::size_t{1} << 30, std::size_t{7}, std::size_t{4096}}) {
        box.pieceSize = pieceSize;
        for (const std::size_t at : places) {
            Text text(kLength, u'x');
            // Replacing three characters keeps the length at 40000.
            text.replace(at, 3, u"abc");
            const auto start = static_cast<std::int32_t>(at);
            const auto end = static_cast<std::int32_t>(kLength);
            SCOPED_TRACE(testing::Message() << "at " << at << ", pieces of " << pieceSize);
            Open(text, 0, 0, u"ABC", kDown);
            EXPECT_EQ(Step(), (Outcome{start, 3}));
            Open(text, end, 0, u"aBc", kUp);
            EXPECT_EQ(Step(), (Outcome{start, 3}));
            Open(text, 0, 0, u"abc", kDown, 1);
            EXPECT_EQ(Step(), (Outcome{start, 3}));
            // Up from start + 2, the occurrence ends at start + 3, past the selection start, so it
            // is refused.
            Open(text, start + 2, 0, u"abc", kUp, 1);
            EXPECT_EQ(Step(), (Outcome{start + 2, 0, true}));
        }
    }
}

// A platform may convert the two halves of a character beyond the basic plane together, so a
// step never hands it one half without the other, however the text comes in.
TEST_F(SearchStep, NeverFoldsHalfACharacterPair) {
    // Counts each text handed to UpperCase that ends in a high surrogate or starts with a low one.
    struct HalvesSeen : platform::memory::MemoryOperatingSystem {
        Text UpperCase(Text text) override {
            if (!text.empty() && (platform::IsHighSurrogate(text.back()) ||
                                  platform::IsLowSurrogate(text.front()))) {
                ++halvesCut;
            }
            return MemoryOperatingSystem::UpperCase(std::move(text));
        }
        int halvesCut = 0;
    } os;
    const search::SearchTarget watched{state, box, os, platform.messages};
    // Each emoji takes two UTF-16 units. The leading "x" shifts every pair by one, so pairs sit at
    // both even and odd offsets.
    for (const Text& before : {Text(), Text(u"x")}) {
        Text text = before;
        while (text.size() < 50000) {
            text += u"\U0001F600";
        }
        text += u"fin";
        for (const std::size_t pieceSize : {std::size_t{1} << 30, std::size_t{1}, std::size_t{7}}) {
            box.pieceSize = pieceSize;
            Open(text, 0, 0, u"\U0001F600FIN", kDown);
            search::FindNext(watched);
            // The needle is two units of emoji plus three letters, so the match starts five units
            // before the end; "FIN" matches "fin" with case ignored.
            EXPECT_EQ(box.SelStart(), static_cast<std::int32_t>(text.size() - 5));
            EXPECT_EQ(box.SelLength(), 5);
        }
    }
    EXPECT_EQ(os.halvesCut, 0);
}

// An empty search text returns before touching the selection, FindLastStart, FindNewSearch or the
// messages.
TEST_F(SearchStep, EmptySearchTextLeavesEverythingAlone) {
    Open(u"abc", 1, 1, u"", kDown);
    state.FindLastStart = 7;
    search::FindNext(target);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 1);
    EXPECT_EQ(state.FindLastStart, 7);
    EXPECT_EQ(state.FindNewSearch, kTrue);
    EXPECT_TRUE(platform.messages.shown.empty());
}

}  // namespace
