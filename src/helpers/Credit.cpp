#include "helpers/Credit.h"

#include <array>

namespace helpers {

namespace {

constexpr std::size_t kAlphabetSize = 55;

// The small letters from z down to a, a blank, the capitals from A to Z, the copyright sign
// and the hyphen: 55 characters, numbered from 1.
std::array<char16_t, kAlphabetSize> BuildAlphabet() {
    std::array<char16_t, kAlphabetSize> alphabet{};
    std::size_t next = 0;
    for (char16_t c = u'z'; c >= u'a'; --c) {
        alphabet[next++] = c;
    }
    alphabet[next++] = 32;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        alphabet[next++] = c;
    }
    alphabet[next++] = 169;
    alphabet[next++] = 45;
    return alphabet;
}

constexpr std::array<std::size_t, 22> kPositions = {54, 27, 39, 22, 8,  27, 28, 7,  22, 15, 18,
                                                    22, 9,  8,  27, 43, 26, 11, 18, 9,  22, 15};

}  // namespace

platform::Text BuildCredit() {
    const auto alphabet = BuildAlphabet();
    platform::Text credit(1, alphabet[kPositions.front() - 1]);
    for (std::size_t i = 1; i < kPositions.size(); ++i) {
        credit.push_back(alphabet[kPositions[i] - 1]);
    }
    return credit;
}

}  // namespace helpers
