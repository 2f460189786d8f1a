/*
 * Table test of ReadKeystrokes, which turns a key text into a list of Keystroke values, or nullopt
 * when the text is malformed. Each expected Keystroke is written as a named key or nullopt, a
 * character (0 for named keys), and a mask of modifier bits.
 */
#include "platform/Keystrokes.h"

#include <gtest/gtest.h>

namespace {

using platform::Keystroke;
using platform::NamedKey;
using platform::ReadKeystrokes;
using platform::Text;

struct ReadCase {
    const char* name;
    Text keys;
    // nullopt means the text must be refused; an empty vector means a text with no keys, which is
    // accepted.
    std::optional<std::vector<Keystroke>> strokes;
};

class KeystrokeReading : public testing::TestWithParam<ReadCase> {};

TEST_P(KeystrokeReading, ReadsModifiersNamesAndCharacters) {
    EXPECT_EQ(ReadKeystrokes(GetParam().keys), GetParam().strokes);
}

// Short local names for the modifier bits, so a mask such as kCtrl | kAlt for "^%a" reads at a
// glance.
constexpr std::int16_t kCtrl = platform::kCtrlBit;
constexpr std::int16_t kShift = platform::kShiftBit;
constexpr std::int16_t kAlt = platform::kAltBit;

// "^" gives Ctrl, "+" Shift and "%" Alt, and prefixes add up. A prefix holds only the next key, so
// "^ab" gives a plain b. Names in braces must be known and upper case, and an unclosed brace or a
// trailing prefix with no key makes the whole text fail.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeystrokeReading,
    testing::Values(ReadCase{"CtrlLower", u"^z", {{{std::nullopt, u'z', kCtrl}}}},
                    ReadCase{"CtrlUpper", u"^X", {{{std::nullopt, u'X', kCtrl}}}},
                    ReadCase{"Delete", u"{DEL}", {{{NamedKey::Delete, 0, 0}}}},
                    ReadCase{"LongName", u"{BACKSPACE}", {{{NamedKey::Backspace, 0, 0}}}},
                    ReadCase{"ShiftHome", u"+{HOME}", {{{NamedKey::Home, 0, kShift}}}},
                    ReadCase{"HeldTogether", u"^%a", {{{std::nullopt, u'a', kCtrl | kAlt}}}},
                    ReadCase{"ModifierHoldsOneKeyOnly",
                             u"^ab",
                             {{{std::nullopt, u'a', kCtrl}, {std::nullopt, u'b', 0}}}},
                    ReadCase{"Characters",
                             u"\u00e91",
                             {{{std::nullopt, u'\u00e9', 0}, {std::nullopt, u'1', 0}}}},
                    ReadCase{"Nothing", u"", std::vector<Keystroke>{}},
                    ReadCase{"UnknownName", u"{NOPE}", std::nullopt},
                    ReadCase{"LowerCaseName", u"{del}", std::nullopt},
                    ReadCase{"UnclosedName", u"{DEL", std::nullopt},
                    ReadCase{"ModifierWithoutKey", u"a^", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

}  // namespace
