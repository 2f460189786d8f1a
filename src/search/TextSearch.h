#pragma once

#include <cstddef>
#include <optional>

#include "platform/Text.h"

// Exact searches, character code against character code, each linear in the length of the
// text searched plus the length of the needle, whatever the text holds: a note of many
// megabytes full of near-matches costs no more than any other.
namespace search {

// The offset of the first occurrence of `needle` that begins at `from` or later; nothing when
// there is none, also when `from` lies beyond the end of `haystack`. An empty needle is
// found nowhere.
std::optional<std::size_t> FirstOccurrenceFrom(platform::TextView haystack,
                                               platform::TextView needle, std::size_t from);

// The offset of the last occurrence of `needle` that ends at or before offset `end`, that is
// the occurrence with the greatest start among those lying wholly before `end`; nothing when
// there is none. An empty needle is found nowhere.
std::optional<std::size_t> LastOccurrenceEndingBy(platform::TextView haystack,
                                                  platform::TextView needle, std::size_t end);

}  // namespace search
