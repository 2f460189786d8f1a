#include "platform/qt/exacttext/TextBreaks.h"

namespace platform::qt {

namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kTab = u'\t';
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;
constexpr char16_t kObjectReplacement = 0xFFFC;

// Shown characters: the Unicode control pictures, a return arrow, the pilcrow and the
// replacement character.
constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kReturnArrow = 0x21B5;
constexpr char16_t kPilcrow = 0x00B6;
constexpr char16_t kReplacement = 0xFFFD;
// NeverShownForStandIn hard-codes its threshold; this checks that, but for the pilcrow, the shown
// characters it names lie above the return arrow.
static_assert(kPilcrow == 0x00B6 && kReturnArrow == 0x21B5 && kControlPictures > kReturnArrow &&
                  kReplacement > kReturnArrow,
              "NeverShownForStandIn must know every stand-in below the return arrow");

bool IsBlank(char16_t c) {
    return c == u' ' || c == kTab;
}

// Where to cut a run so that at most `room` of its characters stay on the current line.
std::size_t CutPoint(TextView run, std::size_t room) {
    if (room == 0) {
        return 0;
    }
    // The search looks back at most kSoftBreakSearch characters from the limit; cutting just after
    // the blank keeps the blank on the current line, so a blank at index 8000 with room 8192 gives
    // a cut at 8001.
    const std::size_t lowest = room > kSoftBreakSearch ? room - kSoftBreakSearch : 0;
    for (std::size_t cut = room; cut > lowest; --cut) {
        if (IsBlank(run[cut - 1])) {
            return cut;
        }
    }
    // No blank near the limit: cut there, but never inside a surrogate pair.
    return IsHighSurrogate(run[room - 1]) ? room - 1 : room;
}

void EmitRun(TextView run, std::size_t& line, DisplayBuilder& builder) {
    while (!run.empty()) {
        if (line + run.size() <= kLongLine) {
            builder.Run(run);
            line += run.size();
            return;
        }
        // A line already at or past the limit gets room 0 and cut 0: only a soft break is emitted,
        // and the whole run is tried again on the fresh line.
        const std::size_t cut = CutPoint(run, line < kLongLine ? kLongLine - line : 0);
        if (cut > 0) {
            builder.Run(run.substr(0, cut));
        }
        builder.Break(BreakKind::Soft);
        line = 0;
        run.remove_prefix(cut);
    }
}

}  // namespace

TextView BreakCharacters(BreakKind kind) {
    switch (kind) {
        case BreakKind::CrLf:
            return u"\r\n";
        case BreakKind::Cr:
            return u"\r";
        case BreakKind::Lf:
            return u"\n";
        case BreakKind::Soft:
            break;
    }
    // A soft break stands for no characters, which makes its BreakWidth 0.
    return u"";
}

std::optional<char16_t> StandInFor(char16_t character) {
    // The C0 controls other than tab, CR and LF map to the control picture at the same distance,
    // so 0x01 shows as kControlPictures + 1.
    if (character < 0x20 && character != kTab && character != kCr && character != kLf) {
        return static_cast<char16_t>(kControlPictures + character);
    }
    switch (character) {
        case kDelete:
            return kDeletePicture;
        case kLineSeparator:
            return kReturnArrow;
        case kParagraphSeparator:
            return kPilcrow;
        case kFrameStart:
        case kFrameEnd:
        case kObjectReplacement:
            return kReplacement;
        default:
            return std::nullopt;
    }
}

bool MayBeStandIn(char16_t shown) {
    return (shown >= kControlPictures && shown < kControlPictures + 0x20) ||
           shown == kDeletePicture || shown == kReturnArrow || shown == kPilcrow ||
           shown == kReplacement;
}

void BuildDisplay(TextView text, std::size_t lineSoFar, DisplayBuilder& builder) {
    std::size_t line = lineSoFar;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsPlainAscii(c)) {
            continue;
        }
        if (c == kCr || c == kLf) {
            EmitRun(text.substr(runStart, i - runStart), line, builder);
            // A CR as the very last character of `text` counts as a lone CR.
            const bool pair = c == kCr && i + 1 < text.size() && text[i + 1] == kLf;
            builder.Break(pair ? BreakKind::CrLf : (c == kCr ? BreakKind::Cr : BreakKind::Lf));
            i += pair ? 1 : 0;
            line = 0;
            runStart = i + 1;
        } else if (const std::optional<char16_t> shown = StandInFor(c)) {
            EmitRun(text.substr(runStart, i - runStart), line, builder);
            if (line >= kLongLine) {
                builder.Break(BreakKind::Soft);
                line = 0;
            }
            builder.StandIn(c, *shown);
            ++line;
            runStart = i + 1;
        }
    }
    EmitRun(text.substr(runStart), line, builder);
}

}  // namespace platform::qt
