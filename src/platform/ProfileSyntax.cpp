/*
 * Splits profile text into lines and works out what each line means, as offsets and views into the
 * caller's text, so nothing is copied. LineReader gives each line's content and ending,
 * ClassifyLine trims and sorts a line's content, and SameName and LineEndingOf serve callers that
 * match names and add lines.
 */
#include "platform/ProfileSyntax.h"

#include <algorithm>

namespace platform::profile {

namespace {

constexpr TextView kBlanks = u" \t";
constexpr TextView kLineBreaks = u"\r\n";

char16_t FoldCase(char16_t c) {
    const bool asciiUpper = c >= u'A' && c <= u'Z';
    const bool latin1Upper = c >= 0xC0 && c <= 0xDE && c != 0xD7;
    // Adding 0x20 lowers the upper letters, e.g. 'A' (0x41) becomes 'a' (0x61); 0xD7 inside the
    // range is left as it is.
    return asciiUpper || latin1Upper ? static_cast<char16_t>(c + 0x20) : c;
}

}  // namespace

bool LineReader::Next(LineSpan& line) {
    if (next_ >= text_.size()) {
        return false;
    }
    const auto lineBreak = text_.find_first_of(kLineBreaks, next_);
    line.begin = next_;
    line.contentEnd = lineBreak == TextView::npos ? text_.size() : lineBreak;
    line.end = line.contentEnd;
    if (line.end < text_.size()) {
        // CR then LF is one ending of two units; a lone CR or LF is one. For "a\r\nb" the first
        // line has contentEnd 1 and end 3.
        const bool crlf =
            text_[line.end] == u'\r' && line.end + 1 < text_.size() && text_[line.end + 1] == u'\n';
        line.end += crlf ? 2 : 1;
    }
    next_ = line.end;
    return true;
}

TextView TrimBlanks(TextView text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == TextView::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

TextView WithoutOuterQuotes(TextView value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

ProfileLine ClassifyLine(TextView content) {
    const auto first = content.find_first_not_of(kBlanks);
    if (first == TextView::npos || content[first] == u';') {
        return {};
    }
    if (content[first] == u'[') {
        const TextView afterBracket = content.substr(first + 1);
        return {
            LineKind::Section, TrimBlanks(afterBracket.substr(0, afterBracket.find(u']'))), {}, 0};
    }
    const auto equals = content.find(u'=');
    if (equals == TextView::npos) {
        return {};
    }
    // With only blanks after '=', the search gives npos, so the offset becomes the content's size
    // and the value is empty: "k= " gives 3.
    const auto valueOffset =
        std::min(content.find_first_not_of(kBlanks, equals + 1), content.size());
    return {LineKind::Key, TrimBlanks(content.substr(0, equals)),
            TrimBlanks(content.substr(valueOffset)), valueOffset};
}

bool SameName(TextView a, TextView b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

TextView LineEndingOf(TextView text) {
    LineSpan first;
    if (LineReader(text).Next(first) && first.HasEnding()) {
        return text.substr(first.contentEnd, first.end - first.contentEnd);
    }
    // Used when the first line has no ending: a one-line or empty text.
    return u"\r\n";
}

}  // namespace platform::profile
