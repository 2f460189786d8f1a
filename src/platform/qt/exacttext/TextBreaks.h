#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/Text.h"

namespace platform::qt {

// How a break between two lines of the text box's document stands in the program's text. The
// document shows every kind as one paragraph break; a soft break stands for no character at
// all and only cuts a line too long for the layout to handle quickly.
enum class BreakKind : std::uint8_t { CrLf = 0, Cr = 1, Lf = 2, Soft = 3 };

// The characters of the text that a break of this kind stands for.
TextView BreakCharacters(BreakKind kind);

inline int BreakWidth(BreakKind kind) {
    return static_cast<int>(BreakCharacters(kind).size());
}

// The visible character the document shows in place of one it cannot hold as itself or would
// show as a line break of its own (control characters, the Unicode line and paragraph
// separators, the characters the document reserves). Nothing for an ordinary character;
// carriage return and line feed are breaks, not stand-ins.
std::optional<char16_t> StandInFor(char16_t character);

// Whether a shown character may be a stand-in: a quick test before looking closer.
bool MayBeStandIn(char16_t shown);

// Quick tests for the loops that run over every character of a big note, true for most of them.
// Printable ASCII is never a break nor a stand-in, nor shown as one.
inline bool IsPlainAscii(char16_t character) {
    return character >= 0x20 && character < 0x7F;
}
// No stand-in is shown as a character below the return arrow (U+21B5) but the pilcrow (U+00B6).
inline bool NeverShownForStandIn(char16_t shown) {
    return shown < 0x21B5 && shown != 0x00B6;
}

// Lines longer than this are cut by soft breaks, preferably after a blank found within the
// last kSoftBreakSearch characters before the limit.
inline constexpr std::size_t kLongLine = 8192;
inline constexpr std::size_t kSoftBreakSearch = 1024;

// Receives the display form of a text, piece by piece.
class DisplayBuilder {
public:
    virtual ~DisplayBuilder() = default;
    virtual void Run(TextView characters) = 0;
    virtual void Break(BreakKind kind) = 0;
    virtual void StandIn(char16_t original, char16_t shown) = 0;
};

// Hands `text` to `builder` as runs of ordinary characters, breaks (a CR LF pair is one break,
// so is a lone CR or a lone LF) and stand-ins, cutting long lines with soft breaks.
// `lineSoFar` is the length of the line the text continues.
void BuildDisplay(TextView text, std::size_t lineSoFar, DisplayBuilder& builder);

}  // namespace platform::qt
