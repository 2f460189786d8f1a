/*
 * Checks WithLfBreaks and WithCrLfBreaks on the same texts. Each must treat \r\n, a lone \r and a
 * lone \n as one break apiece, rewrite it to \n or to \r\n, and leave every other character as it
 * was.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/LineBreaks.h"

namespace platform {
namespace {

using namespace std::string_literals;

struct BreakCase {
    const char* name;
    Text text;
    Text lf;
    Text crLf;
};

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, LeaveAsLfAndComeInAsCrLf) {
    EXPECT_EQ(WithLfBreaks(GetParam().text), GetParam().lf);
    EXPECT_EQ(WithCrLfBreaks(GetParam().text), GetParam().crLf);
}

// A break is a \r\n pair taken whole first, else a single \r or \n. So "\n\r" is two breaks, and
// "\r\r\n" is a lone \r followed by a pair, also two.
const BreakCase kCases[] = {
    {"None", u"abc", u"abc", u"abc"},
    {"Empty", u"", u"", u""},
    {"CrLf", u"a\r\nb", u"a\nb", u"a\r\nb"},
    {"LoneCr", u"a\rb", u"a\nb", u"a\r\nb"},
    {"LoneLf", u"a\nb", u"a\nb", u"a\r\nb"},
    {"PairsInARow", u"\r\n\r\n", u"\n\n", u"\r\n\r\n"},
    {"LfThenCr", u"\n\r", u"\n\n", u"\r\n\r\n"},
    {"CrCrLf", u"\r\r\n", u"\n\n", u"\r\n\r\n"},
    {"AtTheEnds", u"\ra\n", u"\na\n", u"\r\na\r\n"},
    {"OtherCharactersKept", u"\0x\u2029\t"s, u"\0x\u2029\t"s, u"\0x\u2029\t"s},
};

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
