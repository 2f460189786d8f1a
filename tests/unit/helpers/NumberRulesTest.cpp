/*
 * Checks the number helpers. LeadingNumber reads the number a text starts with, giving 0 when
 * there is none; RoundTo16Bits rounds halves to the even neighbour and refuses results outside the
 * 16-bit range; HalveWhole rounds to a whole number before halving it toward zero; GeneralNumber
 * prints a number without group separators.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/NumberRules.h"

namespace {

using helpers::GeneralNumber;
using helpers::HalveWhole;
using helpers::LeadingNumber;
using helpers::RoundTo16Bits;

struct LeadingCase {
    const char16_t* text;
    double expected;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextStartsWith) {
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().expected);
}

// Space, tab and newline before the number are skipped but a carriage return is not; spaces inside
// the number are skipped, so "1 5" is 15 and "- 7" is -7. A second point, a comma, an embedded NUL
// or an exponent with no digits ends the number where it stands.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(LeadingCase{u"12abc", 12}, LeadingCase{u"abc", 0}, LeadingCase{u"", 0},
                    LeadingCase{u"2.5", 2.5}, LeadingCase{u"1 5", 15}, LeadingCase{u" \t\n-7", -7},
                    LeadingCase{u"- 7", -7}, LeadingCase{u"+3", 3}, LeadingCase{u"1.2.3", 1.2},
                    LeadingCase{u".5", 0.5}, LeadingCase{u"1e3", 1000}, LeadingCase{u"1E+2x", 100},
                    LeadingCase{u"2e", 2}, LeadingCase{u"2e-", 2}, LeadingCase{u"1,5", 1},
                    LeadingCase{u"-", 0}, LeadingCase{u"\r5", 0}, LeadingCase{u"3015", 3015},
                    LeadingCase{u"10.5", 10.5}, LeadingCase{u"7\0008", 7}));

// Overflow gives infinity rather than a failure, and underflow gives 0.
TEST(LeadingNumber, HugeExponentIsInfiniteAndTinyIsZero) {
    EXPECT_TRUE(std::isinf(LeadingNumber(u"1e999")));
    EXPECT_DOUBLE_EQ(LeadingNumber(u"1e-999"), 0);
}

TEST(RoundTo16Bits, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundTo16Bits(2.5), 2);
    EXPECT_EQ(RoundTo16Bits(3.5), 4);
    EXPECT_EQ(RoundTo16Bits(10.5), 10);
    EXPECT_EQ(RoundTo16Bits(11.5), 12);
    EXPECT_EQ(RoundTo16Bits(-2.5), -2);
    EXPECT_EQ(RoundTo16Bits(2.6), 3);
}

TEST(RoundTo16Bits, OutOfRangeIsAFailure) {
    EXPECT_EQ(RoundTo16Bits(32767), 32767);
    EXPECT_EQ(RoundTo16Bits(-32768), -32768);
    // 32767.5 rounds to the even 32768, one past the largest 16-bit value.
    EXPECT_EQ(RoundTo16Bits(32767.5), std::nullopt);
    EXPECT_EQ(RoundTo16Bits(-32769), std::nullopt);
    EXPECT_EQ(RoundTo16Bits(INFINITY), std::nullopt);
}

// Halving cuts toward zero: -7 gives -3, not -4.
TEST(HalveWhole, RoundsToEvenThenCutsTowardZero) {
    EXPECT_EQ(HalveWhole(585), 292);
    EXPECT_EQ(HalveWhole(-7), -3);
    EXPECT_EQ(HalveWhole(74), 37);
    EXPECT_EQ(HalveWhole(2.5), 1);  // 2.5 rounds to 2
    EXPECT_EQ(HalveWhole(3.5), 2);  // 3.5 rounds to 4
    EXPECT_EQ(HalveWhole(-0.4), 0);
}

// Negative zero prints as "0", and a fraction keeps its digits, as in "4259.5".
TEST(GeneralNumber, WholeNumbersWithoutSeparators) {
    EXPECT_EQ(GeneralNumber(-1), u"-1");
    EXPECT_EQ(GeneralNumber(14), u"14");
    EXPECT_EQ(GeneralNumber(3015), u"3015");
    EXPECT_EQ(GeneralNumber(0), u"0");
    EXPECT_EQ(GeneralNumber(-0.0), u"0");
    EXPECT_EQ(GeneralNumber(1234567), u"1234567");
    EXPECT_EQ(GeneralNumber(4259.5), u"4259.5");
}

}  // namespace
