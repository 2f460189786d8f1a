#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Text.h"

// Exact searches, character code against character code, each linear in the length of the
// text searched plus the length of the needle, whatever the text holds: a note of many
// megabytes full of near-matches costs no more than any other.
namespace search {

// Finds the occurrences of a needle in a text read piece after piece, in order; an occurrence
// may straddle any number of pieces, so a big text can be read without being copied whole.
class OccurrenceScanner {
public:
    explicit OccurrenceScanner(platform::TextView needle);

    // Reads `piece`, the text's next characters, up to the end of the first occurrence that ends
    // in it, and gives that occurrence's start, counted from the first character ever read.
    // `piece` keeps what is left unread, where the next occurrence, even one overlapping this
    // one, is looked for. Nothing when no occurrence ends in `piece`, which is then read whole.
    // An empty needle is found nowhere.
    std::optional<std::size_t> Next(platform::TextView& piece);

private:
    platform::Text needle_;
    // `border_[i]` is the length of the longest proper prefix of the needle's first i + 1
    // characters that is also their suffix.
    std::vector<std::size_t> border_;
    // How many of the needle's characters the last ones read match.
    std::size_t matched_ = 0;
    std::size_t read_ = 0;
};

}  // namespace search
