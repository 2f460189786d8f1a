#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Text.h"

namespace fuzzing {

// A text of any UTF-16 code units, lone surrogates included, from the fuzzer's bytes.
inline platform::Text AnyText(FuzzedDataProvider& input, std::size_t maxUnits = 4096) {
    const std::string bytes = input.ConsumeRandomLengthString(maxUnits * 2);
    platform::Text text(bytes.size() / 2, u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * 2);
    return text;
}

// A text over a small alphabet in which occurrences, near-misses and case pairs abound.
inline platform::Text SmallAlphabetText(FuzzedDataProvider& input, std::size_t maxUnits) {
    static constexpr char16_t kAlphabet[] = {u'a',  u'A',      u'b',      u'B',      u'\r',
                                             u'\n', u'\u00E9', u'\u00C9', u'\u00FF', u'<'};
    const std::string bytes = input.ConsumeRandomLengthString(maxUnits);
    platform::Text text;
    for (const char byte : bytes) {
        text.push_back(kAlphabet[static_cast<unsigned char>(byte) % std::size(kAlphabet)]);
    }
    return text;
}

// Stops the run with the fuzzer's report of the input that broke the rule, and the rule's line.
inline void Require(bool holds, int line = __builtin_LINE()) {
    if (!holds) {
        std::fprintf(stderr, "rule broken at line %d\n", line);
        std::abort();
    }
}

}  // namespace fuzzing
