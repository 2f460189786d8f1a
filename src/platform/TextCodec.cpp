#include "platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace platform {

namespace {

using Byte = unsigned char;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char16_t kByteOrderMarkCharacter = 0xFEFF;

// ---- Windows-1252 --------------------------------------------------------------------------

// The characters of bytes 0x80 to 0x9F; every other byte is the Latin-1 character of the same
// number. The five bytes the code page leaves undefined stand for the C1 control of their own
// number, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kWindows1252From80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr std::array<char16_t, 256> MakeWindows1252DecodeTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<char16_t>(byte);
    }
    for (std::size_t i = 0; i < kWindows1252From80.size(); ++i) {
        table[0x80 + i] = kWindows1252From80[i];
    }
    return table;
}

constexpr auto kWindows1252Decode = MakeWindows1252DecodeTable();

struct CharacterByte {
    char16_t character;
    Byte byte;
};

// Bytes 0x80 to 0x9F by character, for a binary search.
constexpr std::array<CharacterByte, 32> MakeWindows1252EncodeTable() {
    std::array<CharacterByte, 32> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {kWindows1252From80[i], static_cast<Byte>(0x80 + i)};
    }
    std::sort(table.begin(), table.end(),
              [](CharacterByte a, CharacterByte b) { return a.character < b.character; });
    return table;
}

constexpr auto kWindows1252Encode = MakeWindows1252EncodeTable();

// The byte for a character, or -1 when the code page has none.
int Windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    const auto found = std::lower_bound(
        kWindows1252Encode.begin(), kWindows1252Encode.end(), c,
        [](CharacterByte entry, char16_t wanted) { return entry.character < wanted; });
    return found != kWindows1252Encode.end() && found->character == c ? found->byte : -1;
}

// Appends to `text` what a decoder puts in a buffer on the stack, saying how much (0 at the
// end): the text's storage is written once, where a text made at its full size would be filled
// with zeros first, a second pass over a big note.
template <typename DecodeSome>
void AppendInChunks(Text& text, std::size_t mostCharacters, DecodeSome&& decodeSome) {
    text.reserve(text.size() + mostCharacters);
    std::array<char16_t, 4096> chunk;
    for (;;) {
        const std::size_t count = decodeSome(chunk.data(), chunk.size());
        if (count == 0) {
            return;
        }
        text.append(chunk.data(), count);
    }
}

void AppendWindows1252(std::string_view bytes, Text& text) {
    std::size_t next = 0;
    AppendInChunks(text, bytes.size(), [&](char16_t* out, std::size_t room) {
        const std::size_t count = std::min(room, bytes.size() - next);
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = kWindows1252Decode[static_cast<Byte>(bytes[next + i])];
        }
        next += count;
        return count;
    });
}

std::optional<Bytes> EncodeWindows1252(TextView text) {
    Bytes bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int byte = Windows1252Byte(text[i]);
        if (byte < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}

// ---- UTF-8 bytes ---------------------------------------------------------------------------

// Whether the UTF-8 three-byte form of a UTF-16 surrogate (ED A0 80 to ED BF BF) counts as
// well formed. It never does in real UTF-8, and a file without the mark must be real UTF-8 to
// be read as such: otherwise a Windows-1252 note holding "í" followed by two particular
// symbols would change meaning. After the mark the file is ours or declared UTF-8, and the
// form is how EncodeText keeps a lone surrogate that the text box may hold.
enum class Surrogates { Refused, Accepted };

struct Utf8Scan {
    bool wellFormed = true;
    bool multiByte = false;
};

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// How many ASCII bytes start at `p`, counting at most eight: a French note has an accented
// letter every few words, and the ASCII between them is passed over a word at a time.
std::size_t LeadingAscii(const Byte* p, const Byte* end) {
    std::size_t count = 0;
    if (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t high = word & kHighBits;
        if (high == 0) {
            return 8;
        }
        if constexpr (std::endian::native == std::endian::little) {
            return static_cast<std::size_t>(std::countr_zero(high)) / 8;
        }
    }
    while (p + count < end && count < 8 && p[count] < 0x80) {
        ++count;
    }
    return count;
}

// Four words at a time, for the long ASCII runs that make most notes: the scan of a big note
// runs before its window shows.
constexpr std::ptrdiff_t kAsciiBlock = 32;

bool AsciiBlock(const Byte* p) {
    std::array<std::uint64_t, 4> words;
    std::memcpy(words.data(), p, sizeof words);
    return ((words[0] | words[1] | words[2] | words[3]) & kHighBits) == 0;
}

bool IsContinuation(Byte b) {
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `p`, or 0 when there is none (a stray
// continuation byte, an overlong form, a value beyond U+10FFFF, a cut sequence).
std::size_t SequenceLength(const Byte* p, const Byte* end, Surrogates surrogates) {
    const Byte lead = p[0];
    const auto left = end - p;
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2) {
        return 0;
    }
    if (lead < 0xE0) {
        return left >= 2 && IsContinuation(p[1]) ? 2 : 0;
    }
    if (lead < 0xF0) {
        if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) {
            return 0;
        }
        const bool overlong = lead == 0xE0 && p[1] < 0xA0;
        const bool surrogate = lead == 0xED && p[1] >= 0xA0;
        // A high half followed at once by a low half would be read as one pair, which is
        // written back as a single four-byte character: only lone halves keep their bytes.
        const bool pairedHalves = surrogate && p[1] < 0xB0 && left >= 6 && p[3] == 0xED &&
                                  p[4] >= 0xB0 && IsContinuation(p[4]) && IsContinuation(p[5]);
        return overlong || pairedHalves || (surrogate && surrogates == Surrogates::Refused) ? 0 : 3;
    }
    if (lead < 0xF5) {
        if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3])) {
            return 0;
        }
        const bool overlong = lead == 0xF0 && p[1] < 0x90;
        const bool beyondUnicode = lead == 0xF4 && p[1] >= 0x90;
        return overlong || beyondUnicode ? 0 : 4;
    }
    return 0;
}

Utf8Scan ScanUtf8(std::string_view bytes, Surrogates surrogates) {
    const auto* p = reinterpret_cast<const Byte*>(bytes.data());
    const auto* end = p + bytes.size();
    Utf8Scan scan;
    while (p < end) {
        const std::size_t ascii = LeadingAscii(p, end);
        p += ascii;
        if (ascii == 8) {
            while (end - p >= kAsciiBlock && AsciiBlock(p)) {
                p += kAsciiBlock;
            }
            continue;
        }
        if (p == end) {
            break;
        }
        const std::size_t length = SequenceLength(p, end, surrogates);
        if (length == 0) {
            scan.wellFormed = false;
            return scan;
        }
        scan.multiByte = scan.multiByte || length > 1;
        p += length;
    }
    return scan;
}

// Decodes bytes that ScanUtf8 found well formed, so no check is repeated here.
void AppendWellFormedUtf8(std::string_view bytes, Text& text) {
    const auto* p = reinterpret_cast<const Byte*>(bytes.data());
    const auto* end = p + bytes.size();
    // A sequence never gives more units than it has bytes; a round below writes at most 8.
    constexpr std::ptrdiff_t kMostUnitsARound = 8;
    AppendInChunks(text, bytes.size(), [&](char16_t* const start, std::size_t room) {
        char16_t* out = start;
        char16_t* const outEnd = start + room;
        while (p < end && outEnd - out >= kMostUnitsARound) {
            if (const std::size_t ascii = LeadingAscii(p, end); ascii > 0) {
                out = std::copy(p, p + ascii, out);
                p += ascii;
                continue;
            }
            const Byte lead = *p;
            if (lead < 0xE0) {
                *out++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (p[1] & 0x3F));
                p += 2;
            } else if (lead < 0xF0) {
                *out++ = static_cast<char16_t>(((lead & 0x0F) << 12) | ((p[1] & 0x3F) << 6) |
                                               (p[2] & 0x3F));
                p += 3;
            } else {
                const char32_t offset = (((lead & 0x07U) << 18) | ((p[1] & 0x3FU) << 12) |
                                         ((p[2] & 0x3FU) << 6) | (p[3] & 0x3FU)) -
                                        0x10000;
                *out++ = static_cast<char16_t>(0xD800 + (offset >> 10));
                *out++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
                p += 4;
            }
        }
        return static_cast<std::size_t>(out - start);
    });
}

// ---- UTF-16 text to UTF-8 ------------------------------------------------------------------

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Calls `visit` with each code point of the text; a surrogate that is not half of a pair
// comes as its own value.
template <typename Visit>
void ForEachCodePoint(TextView text, Visit&& visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            visit(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            visit(static_cast<char32_t>(c));
        }
    }
}

std::size_t Utf8Length(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

bool HasLoneSurrogate(TextView text) {
    bool lone = false;
    ForEachCodePoint(text, [&](char32_t codePoint) {
        lone = lone || (codePoint < 0x10000 && IsSurrogate(static_cast<char16_t>(codePoint)));
    });
    return lone;
}

Bytes EncodeUtf8(TextView text, bool withMark) {
    std::size_t length = withMark ? kByteOrderMark.size() : 0;
    ForEachCodePoint(text, [&](char32_t codePoint) { length += Utf8Length(codePoint); });
    Bytes bytes(length, '\0');
    char* out = bytes.data();
    if (withMark) {
        out = std::copy(kByteOrderMark.begin(), kByteOrderMark.end(), out);
    }
    ForEachCodePoint(text, [&](char32_t cp) {
        switch (Utf8Length(cp)) {
            case 1:
                *out++ = static_cast<char>(cp);
                break;
            case 2:
                *out++ = static_cast<char>(0xC0 | (cp >> 6));
                *out++ = static_cast<char>(0x80 | (cp & 0x3F));
                break;
            case 3:
                *out++ = static_cast<char>(0xE0 | (cp >> 12));
                *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (cp & 0x3F));
                break;
            default:
                *out++ = static_cast<char>(0xF0 | (cp >> 18));
                *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (cp & 0x3F));
                break;
        }
    });
    return bytes;
}

// ---- Choosing the encoding -----------------------------------------------------------------

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark) &&
        ScanUtf8(bytes.substr(kByteOrderMark.size()), Surrogates::Accepted).wellFormed) {
        return TextEncoding::Utf8WithBom;
    }
    const Utf8Scan scan = ScanUtf8(bytes, Surrogates::Refused);
    return scan.wellFormed && scan.multiByte ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

// Where the characters start: after the byte-order mark when it was taken as one.
std::size_t FirstCharacter(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8WithBom ? kByteOrderMark.size() : 0;
}

void AppendDecoded(std::string_view bytes, TextEncoding encoding, Text& text) {
    if (encoding == TextEncoding::Windows1252) {
        AppendWindows1252(bytes, text);
    } else {
        AppendWellFormedUtf8(bytes, text);
    }
}

// The Windows-1252 bytes of the text, when it has them and they would be read back as
// Windows-1252: "Ã©" is C3 A9, which reads back as "é".
std::optional<Bytes> FaithfulWindows1252(TextView text) {
    auto bytes = EncodeWindows1252(text);
    if (bytes && DetectEncoding(*bytes) != TextEncoding::Windows1252) {
        return std::nullopt;
    }
    return bytes;
}

// Without the mark, a leading U+FEFF would be taken for the mark and dropped, and a lone
// surrogate would make the bytes fail as UTF-8.
bool Utf8WithoutMarkIsFaithful(TextView text) {
    return !text.starts_with(kByteOrderMarkCharacter) && !HasLoneSurrogate(text);
}

}  // namespace

DecodedText DecodeText(const Bytes& bytes) {
    const std::string_view view(bytes);
    const TextEncoding encoding = DetectEncoding(view);
    DecodedText decoded{Text(), encoding};
    AppendDecoded(view.substr(FirstCharacter(encoding)), encoding, decoded.text);
    return decoded;
}

EncodedText::EncodedText(Bytes bytes)
    : bytes_(std::move(bytes)),
      encoding_(DetectEncoding(bytes_)),
      next_(FirstCharacter(encoding_)) {}

EncodedText::EncodedText(EncodedText&& other) noexcept
    : bytes_(std::exchange(other.bytes_, Bytes())),
      encoding_(other.encoding_),
      next_(std::exchange(other.next_, 0)) {}

EncodedText& EncodedText::operator=(EncodedText&& other) noexcept {
    bytes_ = std::exchange(other.bytes_, Bytes());
    encoding_ = other.encoding_;
    next_ = std::exchange(other.next_, 0);
    return *this;
}

void EncodedText::DecodeNext(std::size_t size, Text& text) {
    if (!AtEnd()) {
        DecodeTo(PieceEnd(size), text);
    }
}

void EncodedText::DecodeRest(Text& text) {
    DecodeTo(bytes_.size(), text);
}

void EncodedText::DecodeTo(std::size_t end, Text& text) {
    AppendDecoded(std::string_view(bytes_).substr(next_, end - next_), encoding_, text);
    next_ = end;
    if (AtEnd()) {
        Bytes().swap(bytes_);
        next_ = 0;
    }
}

std::size_t EncodedText::PieceEnd(std::size_t size) const {
    const std::size_t total = bytes_.size();
    const auto at = [this](std::size_t i) { return static_cast<Byte>(bytes_[i]); };
    std::size_t end = next_ + std::min(total - next_, std::max<std::size_t>(size, 1));
    // In bytes found well formed, a continuation byte is always inside a sequence. Surrogate
    // pairs need no care of their own: a pair only ever comes from one four-byte sequence, since
    // the scan refuses a high half's three-byte form followed by a low half's.
    if (encoding_ != TextEncoding::Windows1252) {
        while (end < total && end > next_ && IsContinuation(at(end))) {
            --end;
        }
        if (end == next_) {
            ++end;
            while (end < total && IsContinuation(at(end))) {
                ++end;
            }
        }
    }
    if (end < total && at(end - 1) == '\r' && at(end) == '\n') {
        end = end - 1 > next_ ? end - 1 : end + 1;
    }
    return end;
}

Bytes EncodeText(TextView text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Windows1252:
            if (auto bytes = FaithfulWindows1252(text)) {
                return *std::move(bytes);
            }
            break;
        case TextEncoding::Utf8:
            if (Utf8WithoutMarkIsFaithful(text)) {
                return EncodeUtf8(text, false);
            }
            break;
        case TextEncoding::Utf8WithBom:
            break;
    }
    return EncodeUtf8(text, true);
}

TextEncoding EffectiveEncoding(TextView text, TextEncoding wanted) {
    switch (wanted) {
        case TextEncoding::Windows1252:
            return FaithfulWindows1252(text) ? wanted : TextEncoding::Utf8WithBom;
        case TextEncoding::Utf8:
            return Utf8WithoutMarkIsFaithful(text) ? wanted : TextEncoding::Utf8WithBom;
        case TextEncoding::Utf8WithBom:
            break;
    }
    return TextEncoding::Utf8WithBom;
}

std::optional<Bytes> EncodeStrictUtf8(TextView text) {
    if (HasLoneSurrogate(text)) {
        return std::nullopt;
    }
    return EncodeUtf8(text, false);
}

std::optional<Text> DecodeStrictUtf8(std::string_view bytes) {
    if (!ScanUtf8(bytes, Surrogates::Refused).wellFormed) {
        return std::nullopt;
    }
    Text text;
    AppendWellFormedUtf8(bytes, text);
    return text;
}

namespace {

// The lone low halves that stand for the bytes 0x80 to 0xFF of a name that is not UTF-8.
constexpr char16_t kFirstByteStandIn = 0xDC80;
constexpr char16_t kLastByteStandIn = 0xDCFF;
constexpr char16_t kReplacementCharacter = 0xFFFD;

bool IsByteStandIn(char32_t codePoint) {
    return codePoint >= kFirstByteStandIn && codePoint <= kLastByteStandIn;
}

// The code point in UTF-16, a lone surrogate as itself.
void AppendCodePoint(char32_t codePoint, Text& text) {
    if (codePoint < 0x10000) {
        text.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

Text DecodeNativeName(std::string_view bytes) {
    Text text;
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const Byte*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const auto* wellFormed = p;
        while (p < end) {
            const std::size_t length = SequenceLength(p, end, Surrogates::Refused);
            if (length == 0) {
                break;
            }
            p += length;
        }
        AppendWellFormedUtf8(std::string_view(reinterpret_cast<const char*>(wellFormed),
                                              static_cast<std::size_t>(p - wellFormed)),
                             text);
        if (p < end) {
            text.push_back(static_cast<char16_t>(0xDC00 + *p));
            ++p;
        }
    }
    return text;
}

std::optional<Bytes> EncodeNativeName(TextView text) {
    Bytes bytes;
    bytes.reserve(text.size());
    Text plain;
    bool named = true;
    ForEachCodePoint(text, [&](char32_t codePoint) {
        if (IsByteStandIn(codePoint)) {
            bytes += EncodeUtf8(plain, false);
            plain.clear();
            bytes.push_back(static_cast<char>(codePoint - 0xDC00));
        } else if (codePoint < 0x10000 && IsSurrogate(static_cast<char16_t>(codePoint))) {
            named = false;
        } else {
            AppendCodePoint(codePoint, plain);
        }
    });
    if (!named) {
        return std::nullopt;
    }
    return bytes + EncodeUtf8(plain, false);
}

Text DisplayableName(TextView name) {
    Text shown;
    shown.reserve(name.size());
    ForEachCodePoint(name, [&](char32_t codePoint) {
        AppendCodePoint(IsByteStandIn(codePoint) ? kReplacementCharacter : codePoint, shown);
    });
    return shown;
}

}  // namespace platform
