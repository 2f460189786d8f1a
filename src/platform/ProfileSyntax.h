#pragma once

#include <cstddef>

#include "platform/Text.h"

namespace platform::profile {

// One line of a profile file as offsets into its text: the content, then the line's own
// ending (CRLF, LF or CR), which is empty for a last line that has none.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;

    bool HasEnding() const { return end > contentEnd; }
};

// Walks the lines of a text in one pass, breaking at CRLF, LF and CR alike.
class LineReader {
public:
    explicit LineReader(TextView text) : text_(text) {}
    bool Next(LineSpan& line);

private:
    TextView text_;
    std::size_t next_ = 0;
};

enum class LineKind { Other, Section, Key };

// What a line means. Blanks (spaces and tabs) around section names, key names and values are
// not part of them, as people who edit the file by hand expect. A line whose first non-blank
// character is ';' is a comment, one that starts with '[' names a section up to the first ']'
// (or to the end of the line when it has none), and one holding '=' is a key. Anything else
// is kept but means nothing.
struct ProfileLine {
    LineKind kind = LineKind::Other;
    TextView name;
    TextView value;
    // Where the value starts in the line: the key, the '=' and the blanks after it come first.
    std::size_t valueOffset = 0;
};

ProfileLine ClassifyLine(TextView content);

TextView TrimBlanks(TextView text);

// A value written between quotes, "Comic Sans MS" or 'Arial', reads without them, as the
// system's own profile routines read it: one pair of matching outer quotes, no more.
TextView WithoutOuterQuotes(TextView value);

// Section and key names match without regard to the case of ASCII and Latin-1 letters.
bool SameName(TextView a, TextView b);

// The line ending a new line gets: the file's first one, or CRLF in a file that has none.
TextView LineEndingOf(TextView text);

}  // namespace platform::profile
