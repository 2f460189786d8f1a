#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "search/TextSearch.h"

namespace {

using platform::Text;
using platform::TextView;

// The plain scans the fast searches must agree with: every candidate compared in turn.
std::optional<std::size_t> ScanDown(TextView haystack, TextView needle, std::size_t from) {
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
    for (std::size_t candidate = end - needle.size() + 1; candidate >= 1; --candidate) {
        if (haystack.substr(candidate - 1, needle.size()) == needle) {
            return candidate - 1;
        }
    }
    return std::nullopt;
}

// Every text of up to `length` characters over {a, b}.
std::vector<Text> AllTexts(std::size_t length) {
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
            for (std::size_t at = 0; at <= haystack.size() + 1; ++at) {
                const auto down = search::FirstOccurrenceFrom(haystack, needle, at);
                const auto up = search::LastOccurrenceEndingBy(haystack, needle, at);
                ASSERT_EQ(down, ScanDown(haystack, needle, at));
                ASSERT_EQ(up, ScanUp(haystack, needle, std::min(at, haystack.size())));
            }
        }
    }
}

TEST(TextSearch, EmptyNeedleIsFoundNowhere) {
    EXPECT_FALSE(search::FirstOccurrenceFrom(u"abc", u"", 0));
    EXPECT_FALSE(search::LastOccurrenceEndingBy(u"abc", u"", 3));
}

TEST(TextSearch, StartBeyondTheEndFindsNothing) {
    EXPECT_FALSE(search::FirstOccurrenceFrom(u"abc", u"c", 4));
    EXPECT_EQ(search::FirstOccurrenceFrom(u"abc", u"c", 2), 2u);
}

TEST(TextSearch, WorksOnCharactersBeyondAscii) {
    const Text text = u"\u00e9t\u00e9 \U0001F600 \u00e9t\u00e9";
    EXPECT_EQ(search::FirstOccurrenceFrom(text, u"\U0001F600", 0), 4u);
    EXPECT_EQ(search::LastOccurrenceEndingBy(text, u"\u00e9t\u00e9", text.size()), 7u);
    EXPECT_EQ(search::LastOccurrenceEndingBy(text, u"\u00e9t\u00e9", 9), 0u);
}

}  // namespace
