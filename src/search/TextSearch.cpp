#include "search/TextSearch.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace search {

namespace {

// Knuth-Morris-Pratt over any pair of character ranges, so that the same code searches
// forwards and, through reverse iterators, backwards. `border[i]` is the length of the longest
// proper prefix of the needle's first i + 1 characters that is also their suffix.
template <typename Iterator>
class Matcher {
public:
    Matcher(Iterator needleBegin, Iterator needleEnd)
        : needle_(needleBegin), length_(static_cast<std::size_t>(needleEnd - needleBegin)) {
        BuildBorders();
    }

    // How many characters of [begin, end) lie before the end of the first occurrence, or
    // nothing. Jumps straight to the next candidate first character whenever no partial
    // match is pending, which is the common case in ordinary text.
    std::optional<std::size_t> CharactersToFirstMatchEnd(Iterator begin, Iterator end) const {
        std::size_t matched = 0;
        for (Iterator it = begin; it != end; ++it) {
            if (matched == 0) {
                it = std::find(it, end, needle_[0]);
                if (it == end) {
                    return std::nullopt;
                }
            }
            while (matched > 0 && *it != needle_[matched]) {
                matched = border_[matched - 1];
            }
            if (*it == needle_[matched]) {
                ++matched;
            }
            if (matched == length_) {
                return static_cast<std::size_t>(it - begin) + 1;
            }
        }
        return std::nullopt;
    }

private:
    void BuildBorders() {
        border_.assign(length_, 0);
        std::size_t k = 0;
        for (std::size_t i = 1; i < length_; ++i) {
            while (k > 0 && needle_[i] != needle_[k]) {
                k = border_[k - 1];
            }
            if (needle_[i] == needle_[k]) {
                ++k;
            }
            border_[i] = k;
        }
    }

    Iterator needle_;
    std::size_t length_;
    std::vector<std::size_t> border_;
};

}  // namespace

std::optional<std::size_t> FirstOccurrenceFrom(platform::TextView haystack,
                                               platform::TextView needle, std::size_t from) {
    if (needle.empty() || from > haystack.size() || haystack.size() - from < needle.size()) {
        return std::nullopt;
    }
    const Matcher matcher(needle.begin(), needle.end());
    const auto consumed =
        matcher.CharactersToFirstMatchEnd(haystack.begin() + from, haystack.end());
    if (!consumed) {
        return std::nullopt;
    }
    return from + *consumed - needle.size();
}

std::optional<std::size_t> LastOccurrenceEndingBy(platform::TextView haystack,
                                                  platform::TextView needle, std::size_t end) {
    end = std::min(end, haystack.size());
    if (needle.empty() || end < needle.size()) {
        return std::nullopt;
    }
    // Read backwards from `end`, the reversed needle's first match is the occurrence whose end
    // lies nearest before `end`, and so the one with the greatest start.
    const platform::TextView before = haystack.substr(0, end);
    const Matcher matcher(needle.rbegin(), needle.rend());
    const auto consumed = matcher.CharactersToFirstMatchEnd(before.rbegin(), before.rend());
    if (!consumed) {
        return std::nullopt;
    }
    return end - *consumed;
}

}  // namespace search
