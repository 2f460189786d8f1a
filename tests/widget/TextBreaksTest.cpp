#include <gtest/gtest.h>

#include <string>

#include "platform/qt/exacttext/OffsetIndex.h"
#include "platform/qt/exacttext/TextBreaks.h"

namespace platform::qt {
namespace {

using namespace std::string_literals;

// Writes the display form as a readable string: runs as they are, breaks as <CRLF>, <CR>,
// <LF>, <SOFT>, stand-ins as [original shown].
class RecordingBuilder : public DisplayBuilder {
public:
    void Run(TextView characters) override { out.append(characters); }
    void Break(BreakKind kind) override {
        // Indexed by the enumerator's value, so the names must follow BreakKind's declaration
        // order.
        static const char16_t* const kNames[] = {u"<CRLF>", u"<CR>", u"<LF>", u"<SOFT>"};
        out.append(kNames[static_cast<int>(kind)]);
    }
    void StandIn(char16_t original, char16_t shown) override {
        out += u'[';
        out += original;
        out += shown;
        out += u']';
    }
    Text out;
};

// lineSoFar is how many characters the line being continued already holds.
Text Display(const Text& text, std::size_t lineSoFar = 0) {
    RecordingBuilder builder;
    BuildDisplay(text, lineSoFar, builder);
    return builder.out;
}

struct DisplayCase {
    const char* name;
    Text text;
    Text display;
};

class DisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, ShowsBreaksAndStandIns) {
    EXPECT_EQ(Display(GetParam().text), GetParam().display);
}

// The s suffix keeps embedded NULs, where the pointer constructor would stop. "\n\r" gives two
// breaks and "\r\r\n" a lone CR then a pair; tabs and ordinary non-ASCII characters pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTest,
    testing::Values(
        DisplayCase{"Empty", u"", u""}, DisplayCase{"PairIsOneBreak", u"a\r\nb", u"a<CRLF>b"},
        DisplayCase{"LoneCr", u"a\rb", u"a<CR>b"}, DisplayCase{"LoneLf", u"a\nb", u"a<LF>b"},
        DisplayCase{"LfThenCrAreTwo", u"a\n\rb", u"a<LF><CR>b"},
        DisplayCase{"CrBeforePair", u"\r\r\n", u"<CR><CRLF>"},
        DisplayCase{"Nul", u"x\0y"s, u"x[\0\u2400]y"s}, DisplayCase{"TabStays", u"a\tb", u"a\tb"},
        DisplayCase{"ParagraphSeparator", u"a\u2029b", u"a[\u2029\u00B6]b"},
        DisplayCase{"LineSeparator", u"\u2028", u"[\u2028\u21B5]"},
        DisplayCase{"ReservedCharacters", u"\uFDD0\uFDD1\uFFFC",
                    u"[\uFDD0\uFFFD][\uFDD1\uFFFD][\uFFFC\uFFFD]"},
        DisplayCase{"Delete", u"\x7F", u"[\x7F\u2421]"},
        DisplayCase{"OrdinaryNonAscii", u"\u00E9\u00A0\u00B6", u"\u00E9\u00A0\u00B6"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

// Each word plus its blank takes 100 units. The soft break must fall just after a blank within
// kSoftBreakSearch of the limit, and removing its six-character marker gives the line back.
TEST(LongLines, AreCutAfterABlankNearTheLimit) {
    const Text word(99, u'w');
    Text line;
    while (line.size() < kLongLine + 500) {
        line += word + u' ';
    }
    const Text display = Display(line);
    const std::size_t soft = display.find(u"<SOFT>");
    ASSERT_NE(soft, Text::npos);
    EXPECT_LE(soft, kLongLine);
    EXPECT_GT(soft, kLongLine - kSoftBreakSearch);
    EXPECT_EQ(display[soft - 1], u' ');
    Text joined = display;
    joined.erase(soft, 6);
    EXPECT_EQ(joined, line);
}

// The pair would occupy kLongLine - 1 and kLongLine, so the cut moves back to fall before it.
TEST(LongLines, WithoutBlanksAreCutAtTheLimitButNotInsideASurrogatePair) {
    Text line(kLongLine - 1, u'a');
    line += u"\U0001F600";  // a pair that would straddle the limit
    line += Text(10, u'b');
    const Text display = Display(line);
    EXPECT_EQ(display.find(u"<SOFT>"), kLongLine - 1);
}

// With kLongLine - 1 already on the line, one character fills it, so the break follows "a"; with
// kLongLine already there, the break comes first.
TEST(LongLines, ContinueTheLineTheyAreInsertedInto) {
    EXPECT_EQ(Display(u"abc", kLongLine - 1), u"a<SOFT>bc");
    EXPECT_EQ(Display(u"x\r\nabc", kLongLine), u"<SOFT>x<CRLF>abc");
}

// 3 * kLongLine + 7 unbroken characters give three soft breaks, and each search starts past the
// previous six-character marker.
TEST(LongLines, EveryPieceStaysWithinTheLimit) {
    const Text display = Display(Text(3 * kLongLine + 7, u'z'));
    std::size_t count = 0;
    for (std::size_t from = 0, soft; (soft = display.find(u"<SOFT>", from)) != Text::npos;
         from = soft + 6) {
        EXPECT_LE(soft - from, kLongLine);
        ++count;
    }
    EXPECT_EQ(count, 3u);
}

// Lines "ab" <CRLF> "" <LF> "cd" <SOFT> "ef": text "ab\r\n\ncdef".
OffsetIndex SampleIndex() {
    OffsetIndex index;
    index.AddLine(2, BreakKind::CrLf);
    index.AddLine(0, BreakKind::CrLf);
    index.AddLine(2, BreakKind::Lf);
    index.AddLine(2, BreakKind::Soft);
    return index;
}

// The pair at position 2 covers offsets 2 and 3, so position 3 maps to 4. The soft break at
// position 6 adds nothing, so positions 6 and 7 both map to 7.
TEST(OffsetIndex, CountsAPairTwiceAndASoftBreakNever) {
    const OffsetIndex index = SampleIndex();
    EXPECT_EQ(index.DocumentLength(), 9);
    EXPECT_EQ(index.TextLength(), 9);
    const int expected[] = {0, 1, 2, 4, 5, 6, 7, 7, 8, 9};
    for (int position = 0; position <= 9; ++position) {
        EXPECT_EQ(index.TextOffset(position), expected[position]) << position;
    }
}

// Offset 3 lies between the pair's CR and LF, so it rounds back to position 2 or on to 3. Offset 7
// is reached by positions 6 and 7, and the later one is returned.
TEST(OffsetIndex, MapsOffsetsInsideAPairToEitherSide) {
    const OffsetIndex index = SampleIndex();
    EXPECT_EQ(index.PositionAtOrBefore(3), 2);
    EXPECT_EQ(index.PositionAtOrAfter(3), 3);
    EXPECT_EQ(index.PositionAtOrBefore(4), 3);
    EXPECT_EQ(index.PositionAtOrAfter(4), 3);
    EXPECT_EQ(index.PositionAtOrBefore(7), 7);
    EXPECT_EQ(index.PositionAtOrBefore(8), 8);
}

// Values outside the range clamp to 0 or to the length of 9.
TEST(OffsetIndex, ClampsOutOfRangeValues) {
    const OffsetIndex index = SampleIndex();
    EXPECT_EQ(index.TextOffset(-5), 0);
    EXPECT_EQ(index.TextOffset(100), 9);
    EXPECT_EQ(index.PositionAtOrBefore(-1), 0);
    EXPECT_EQ(index.PositionAtOrAfter(100), 9);
}

}  // namespace
}  // namespace platform::qt
