/*
 * Tests the text codec. DecodeText picks an encoding from the bytes and returns it with the text;
 * EncodeText writes a text in a wanted encoding or falls back to UTF-8 with the mark;
 * EffectiveEncoding says which of the two will be used. The strict UTF-8 pair refuse anything not
 * well formed, and the native-name functions carry any bytes through a text and back. Round-trip
 * tests tie decoding to encoding: re-encoding decoded bytes in the detected encoding must give the
 * same bytes. Hex and Units print bytes and UTF-16 units as numbers, so a failing comparison shows
 * the exact unit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/TextCodec.h"

namespace {

using platform::Bytes;
using platform::DecodeText;
using platform::EffectiveEncoding;
using platform::EncodeText;
using platform::Text;
using platform::TextEncoding;

const Bytes kMark = "\xEF\xBB\xBF";

// Two upper-case hex digits and a space per byte, e.g. bytes 0x0F 0xA0 give "0F A0 ".
std::string Hex(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
        hex += ' ';
    }
    return hex;
}

// Each UTF-16 unit as a decimal number and a space, so NULs and lone surrogates show in failure
// messages.
std::string Units(const Text& text) {
    std::string units;
    for (char16_t unit : text) {
        units += std::to_string(static_cast<unsigned>(unit)) + ' ';
    }
    return units;
}

struct DecodeCase {
    const char* name;
    Bytes bytes;
    Text text;
    TextEncoding encoding;
};

TEST(TextCodecDecode, FollowsTheDetectionRule) {
    // The cases give the rule. A leading mark followed by well-formed UTF-8 gives Utf8WithBom,
    // with the mark dropped. Well-formed UTF-8 holding at least one non-ASCII sequence gives Utf8.
    // Anything else, empty and pure ASCII included, is Windows1252 with one unit per byte.
    // Overlong forms, values past U+10FFFF, stray continuations and cut sequences all fail UTF-8.
    const std::vector<DecodeCase> cases = {
        {"empty", "", u"", TextEncoding::Windows1252},
        {"ascii", "note\r\n", u"note\r\n", TextEncoding::Windows1252},
        {"nul bytes", Bytes("a\0b", 3), Text(u"a\0b", 3), TextEncoding::Windows1252},
        {"latin-1 byte", "\xE9t\xE9", u"été", TextEncoding::Windows1252},
        {"code page high half", "\x80\x92\x9F", u"€’Ÿ", TextEncoding::Windows1252},
        {"two-byte utf-8", "\xC3\xA9t\xC3\xA9", u"été", TextEncoding::Utf8},
        {"three-byte utf-8", "\xE2\x82\xAC", u"€", TextEncoding::Utf8},
        {"utf-8 after eight ascii bytes", "abcdefghij\xC3\xA9", u"abcdefghijé", TextEncoding::Utf8},
        {"supplementary becomes a pair", "\xF0\x9F\x98\x80", u"\U0001F600", TextEncoding::Utf8},
        {"last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", TextEncoding::Utf8},
        {"U+FFFF", "\xEF\xBF\xBF", u"\uFFFF", TextEncoding::Utf8},
        {"mark then ascii", kMark + "abc", u"abc", TextEncoding::Utf8WithBom},
        {"mark alone", kMark, u"", TextEncoding::Utf8WithBom},
        {"mark then a second mark", kMark + kMark, u"\uFEFF", TextEncoding::Utf8WithBom},
        {"mark then lone surrogate", kMark + "\xED\xA0\x80", Text(1, char16_t(0xD800)),
         TextEncoding::Utf8WithBom},
        {"surrogate form without mark", "\xED\xA0\x80", u"\u00ED\u00A0\u20AC",
         TextEncoding::Windows1252},
        {"mark then both halves of a pair", kMark + "\xED\xAB\xBB\xED\xBB\xBF",
         u"\u00EF\u00BB\u00BF\u00ED\u00AB\u00BB\u00ED\u00BB\u00BF", TextEncoding::Windows1252},
        {"overlong two bytes", "\xC0\xAF", u"À¯", TextEncoding::Windows1252},
        {"overlong three bytes", "\xE0\x80\xAF", u"à€¯", TextEncoding::Windows1252},
        {"overlong four bytes", "\xF0\x80\x80\xAF", u"ð€€¯", TextEncoding::Windows1252},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"ô\u0090€€", TextEncoding::Windows1252},
        {"lead byte F5", "\xF5\x80\x80\x80", u"õ€€€", TextEncoding::Windows1252},
        {"stray continuation", "a\x80", u"a€", TextEncoding::Windows1252},
        {"cut two-byte sequence", "a\xC3", u"aÃ", TextEncoding::Windows1252},
        {"cut three-byte sequence", "\xE2\x82", u"â‚", TextEncoding::Windows1252},
        {"cut after valid utf-8", "\xC3\xA9\xF0\x9F\x98", u"\u00C3\u00A9\u00F0\u0178\u02DC",
         TextEncoding::Windows1252},
        {"mark then invalid keeps every byte", kMark + "\xE9", u"ï»¿é", TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = DecodeText(c.bytes);
        // Comparing Units strings instead of Texts makes a failure print unit numbers.
        EXPECT_EQ(Units(decoded.text), Units(c.text));
        EXPECT_EQ(decoded.encoding, c.encoding);
    }
}

// The scan passes over ASCII a block of bytes at a time: a sequence or a fault counts wherever it
// falls in a block, at its edges included.
TEST(TextCodecDecode, AByteOutsideAsciiCountsWhereverItFalls) {
    // at runs from 0 to 70, so the non-ASCII bytes land at every offset, the edges of the ASCII
    // blocks included. The third check shows that a valid sequence earlier does not excuse a bad
    // byte later; the fourth, that a bad byte anywhere after the mark gives up UTF-8.
    for (std::size_t at = 0; at <= 70; ++at) {
        SCOPED_TRACE(at);
        const Bytes before(at, 'a');
        const Bytes after(70 - at, 'b');
        EXPECT_EQ(DecodeText(before + "\xC3\xA9" + after).encoding, TextEncoding::Utf8);
        EXPECT_EQ(DecodeText(before + "\xE9" + after).encoding, TextEncoding::Windows1252);
        EXPECT_EQ(DecodeText("\xC3\xA9" + before + "\xE9" + after).encoding,
                  TextEncoding::Windows1252);
        EXPECT_EQ(DecodeText(kMark + before + "\xFF" + after).encoding, TextEncoding::Windows1252);
    }
}

TEST(TextCodecWindows1252, HighHalfFollowsTheMicrosoftTable) {
    const std::array<char16_t, 32> expected = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Each byte of 0x80 to 0x9F, decoded alone, must give the single unit at expected[byte -
    // 0x80].
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(Units(DecodeText(Bytes(1, static_cast<char>(byte))).text),
                  Units(Text(1, expected[byte - 0x80])));
    }
}

TEST(TextCodecWindows1252, EveryByteRoundTrips) {
    Bytes all;
    for (unsigned byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const Bytes one(1, static_cast<char>(byte));
        const auto decoded = DecodeText(one);
        ASSERT_EQ(decoded.text.size(), 1u);
        EXPECT_EQ(decoded.encoding, TextEncoding::Windows1252);
        // Outside 0x80..0x9F a byte decodes to the unit of the same value; inside, the table above
        // decides.
        if (byte < 0x80 || byte >= 0xA0) {
            EXPECT_EQ(decoded.text[0], byte);
        }
        EXPECT_EQ(Hex(EncodeText(decoded.text, TextEncoding::Windows1252)), Hex(one));
        all += one;
    }
    // All 256 bytes in one text still read as code page and encode back unchanged.
    const auto decoded = DecodeText(all);
    EXPECT_EQ(decoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(decoded.text.size(), 256u);
    EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), all);
}

struct EncodeCase {
    const char* name;
    Text text;
    TextEncoding wanted;
    Bytes bytes;
    TextEncoding effective;
};

TEST(TextCodecEncode, WritesAsAskedOrFallsBackToUtf8WithMark) {
    // The wanted encoding is kept when the text fits it. It falls back to Utf8WithBom when a
    // character has no code-page byte, or when the code-page bytes would read back as UTF-8 or as
    // starting with the mark. It also falls back when a leading U+FEFF would be taken for a mark,
    // or when the text holds a lone surrogate.
    const std::vector<EncodeCase> cases = {
        {"empty in code page", u"", TextEncoding::Windows1252, "", TextEncoding::Windows1252},
        {"empty with mark", u"", TextEncoding::Utf8WithBom, kMark, TextEncoding::Utf8WithBom},
        {"latin-1 in code page", u"été", TextEncoding::Windows1252, "\xE9t\xE9",
         TextEncoding::Windows1252},
        {"high half in code page", u"€’\u0081", TextEncoding::Windows1252, "\x80\x92\x81",
         TextEncoding::Windows1252},
        {"character outside the code page", u"a\u0100", TextEncoding::Windows1252,
         kMark + "a\xC4\x80", TextEncoding::Utf8WithBom},
        {"C1 control the code page lacks", u"\u0080", TextEncoding::Windows1252, kMark + "\xC2\x80",
         TextEncoding::Utf8WithBom},
        {"code page bytes that pass for utf-8", u"Ã©", TextEncoding::Windows1252,
         kMark + "\xC3\x83\xC2\xA9", TextEncoding::Utf8WithBom},
        {"code page bytes that pass for the mark", u"ï»¿x", TextEncoding::Windows1252,
         kMark + "\xC3\xAF\xC2\xBB\xC2\xBFx", TextEncoding::Utf8WithBom},
        {"ascii as utf-8", u"abc", TextEncoding::Utf8, "abc", TextEncoding::Utf8},
        {"latin-1 as utf-8", u"été", TextEncoding::Utf8, "\xC3\xA9t\xC3\xA9", TextEncoding::Utf8},
        {"pair as utf-8", u"\U0001F600", TextEncoding::Utf8, "\xF0\x9F\x98\x80",
         TextEncoding::Utf8},
        {"latin-1 with mark", u"é", TextEncoding::Utf8WithBom, kMark + "\xC3\xA9",
         TextEncoding::Utf8WithBom},
        {"leading U+FEFF gets the mark", u"\uFEFFx", TextEncoding::Utf8, kMark + kMark + "x",
         TextEncoding::Utf8WithBom},
        {"lone high surrogate gets the mark", Text{0xD800, u'x'}, TextEncoding::Utf8,
         kMark + "\xED\xA0\x80x", TextEncoding::Utf8WithBom},
        {"lone low surrogate in code page", Text{u'a', 0xDFFF}, TextEncoding::Windows1252,
         kMark + "a\xED\xBF\xBF", TextEncoding::Utf8WithBom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(EncodeText(c.text, c.wanted)), Hex(c.bytes));
        // EffectiveEncoding must name the encoding EncodeText chose for the same text.
        EXPECT_EQ(EffectiveEncoding(c.text, c.wanted), c.effective);
    }
}

TEST(TextCodecRoundTrip, EveryTextReadsBackAsWritten) {
    // The texts include lone, reversed and split surrogates, a leading U+FEFF, and texts whose
    // code-page bytes would pass for UTF-8 or for the mark. Each must decode back to the same
    // units in all three wanted encodings.
    const std::vector<Text> texts = {
        u"",
        u"ligne\r\nsuivante",
        Text(u"nul\0inside", 10),
        u"été €",
        u"Ã©",
        u"ï»¿x",
        u"\uFEFF",
        u"\U0001F600 et \U0010FFFF",
        Text{0xD800},
        Text{0xDC00, 0xD800},
        Text{u'a', 0xDBFF, u'b', 0xDC00},
        u"\u0100\u0080",
    };
    for (const auto wanted :
         {TextEncoding::Windows1252, TextEncoding::Utf8, TextEncoding::Utf8WithBom}) {
        for (const auto& text : texts) {
            SCOPED_TRACE(Units(text) + " wanted " + std::to_string(static_cast<int>(wanted)));
            const auto decoded = DecodeText(EncodeText(text, wanted));
            EXPECT_EQ(Units(decoded.text), Units(text));
            // Written back in the encoding it was read in, it gives the same bytes again.
            EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), EncodeText(text, wanted));
        }
    }
}

// A big note is decoded a few thousand characters at a time: whatever falls where one piece
// ends (a two-, three- or four-byte sequence, a surrogate pair, a byte of the high half) reads
// as it would alone.
TEST(TextCodecRoundTrip, LongTextsReadBackWhateverFallsAtEachPieceEnd) {
    struct LongCase {
        const char* name;
        Text pattern;
        TextEncoding encoding;
    };
    const std::vector<LongCase> cases = {
        {"UTF-8", u"é€😀 ligne\r\n", TextEncoding::Utf8},
        {"UTF-8 with mark", u"􏿿é€ x\n", TextEncoding::Utf8WithBom},
        {"Windows-1252", u"é€ œ ligne\r\n", TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        // Starting with 0 to 11 'a's slides the pattern against the piece boundaries, so each of
        // its multi-unit characters at some point straddles one. Growing past 20000 units makes
        // the text span several pieces.
        for (std::size_t shift = 0; shift < 12; ++shift) {
            SCOPED_TRACE(std::string(c.name) + " shifted by " + std::to_string(shift));
            Text text(shift, u'a');
            while (text.size() < 20000) {
                text += c.pattern;
            }
            const auto decoded = DecodeText(EncodeText(text, c.encoding));
            EXPECT_EQ(decoded.encoding, c.encoding);
            // std::mismatch gives the index of the first differing unit. gtest evaluates a
            // streamed message only when the check fails, so the lambda costs nothing on success.
            EXPECT_TRUE(decoded.text == text) << "first difference at " << [&] {
                const auto pair = std::mismatch(text.begin(), text.end(), decoded.text.begin(),
                                                decoded.text.end());
                return pair.first - text.begin();
            }();
        }
    }
}

TEST(TextCodecRoundTrip, UnchangedFilesAreWrittenBackByteForByte) {
    // Every file, decoded and re-encoded in its detected encoding, must give its own bytes back.
    // This includes code-page bytes with no character of their own, a doubled mark, and surrogate
    // forms with and without a mark.
    const std::vector<Bytes> files = {
        "plain\r\n",
        "\xE9t\xE9\x81\x8D\x8F\x90\x9D",
        "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80",
        kMark + "\xC3\xA9",
        kMark + "\xED\xA0\x80",
        kMark + "\xE9",
        "\xED\xA0\x80",
        kMark + kMark + "\xED\xAB\xBB\xED\xBB\xBF",
        kMark + "\xED\xBB\xBF\xED\xAB\xBB",
    };
    for (const auto& bytes : files) {
        SCOPED_TRACE(Hex(bytes));
        const auto decoded = DecodeText(bytes);
        EXPECT_EQ(Hex(EncodeText(decoded.text, decoded.encoding)), Hex(bytes));
    }
}

TEST(TextCodecStrictUtf8, RefusesLoneSurrogatesAndAddsNoMark) {
    // No mark is added: U+FEFF gives those three bytes only because it is that character. An
    // unpaired or reversed surrogate gives nullopt.
    EXPECT_EQ(platform::EncodeStrictUtf8(u"/tmp/é"), "/tmp/\xC3\xA9");
    EXPECT_EQ(platform::EncodeStrictUtf8(u"\uFEFF"), kMark);
    EXPECT_EQ(platform::EncodeStrictUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_FALSE(platform::EncodeStrictUtf8(Text{u'a', 0xD800}).has_value());
    EXPECT_FALSE(platform::EncodeStrictUtf8(Text{0xDC00, 0xD800}).has_value());
}

// Names the system hands over (environment values, paths) are taken only when they are UTF-8.
TEST(TextCodecStrictUtf8, DecodesWellFormedBytesOnly) {
    // An empty input decodes to an empty text, not to nullopt.
    EXPECT_EQ(platform::DecodeStrictUtf8(""), Text());
    EXPECT_EQ(platform::DecodeStrictUtf8("/home/marie"), Text(u"/home/marie"));
    EXPECT_EQ(platform::DecodeStrictUtf8("/tmp/\xC3\xA9t\xC3\xA9"), Text(u"/tmp/été"));
    EXPECT_EQ(platform::DecodeStrictUtf8("\xF0\x9F\x98\x80"), Text(u"\U0001F600"));
    EXPECT_EQ(platform::DecodeStrictUtf8("/tmp/\xE9t\xE9"), std::nullopt) << "Windows-1252";
    EXPECT_EQ(platform::DecodeStrictUtf8("\xED\xA0\x80"), std::nullopt) << "a lone surrogate";
    EXPECT_EQ(platform::DecodeStrictUtf8("\xC0\xAF"), std::nullopt) << "an overlong form";
    EXPECT_EQ(platform::DecodeStrictUtf8("\xC3"), std::nullopt) << "a cut sequence";
}

}  // namespace

namespace {

// Names as the system gives them, the text they are kept as and the text they are shown as.
struct NativeNameCase {
    const char* what;
    Bytes bytes;
    // Each byte that is not part of well-formed UTF-8 is kept as the single unit 0xDC00 plus the
    // byte, e.g. 0xFF becomes 0xDCFF, so it maps back to the same byte.
    Text kept;
    // Each kept 0xDCxx unit is shown as U+FFFD.
    Text shown;
};

const NativeNameCase kNativeNames[] = {
    {"ASCII", "/home/marie", u"/home/marie", u"/home/marie"},
    {"UTF-8", "/tmp/\xC3\xA9t\xC3\xA9", u"/tmp/été", u"/tmp/été"},
    {"beyond the basic plane", "\xF0\x90\x82\x80", u"\U00010080", u"\U00010080"},
    {"a byte 0xFF", "/notes-\xFF/papirel", Text(u"/notes-") + char16_t(0xDCFF) + u"/papirel",
     u"/notes-\uFFFD/papirel"},
    {"Windows-1252", "d\xE9j\xE0", Text{u'd', 0xDCE9, u'j', 0xDCE0}, u"d\uFFFDj\uFFFD"},
    {"a lone surrogate's bytes", "\xED\xB2\x80", Text{0xDCED, 0xDCB2, 0xDC80},
     u"\uFFFD\uFFFD\uFFFD"},
    {"a cut sequence at the end", "a\xC3", Text{u'a', 0xDCC3}, u"a\uFFFD"},
    {"an overlong form", "\xC0\xAF", Text{0xDCC0, 0xDCAF}, u"\uFFFD\uFFFD"},
};

class NativeNames : public testing::TestWithParam<NativeNameCase> {};

// Whatever its encoding, a name comes back to the same bytes, so that it names the same file.
TEST_P(NativeNames, KeepEveryByteAndShowStrayOnesAsReplacements) {
    const NativeNameCase& c = GetParam();
    const Text kept = platform::DecodeNativeName(c.bytes);
    EXPECT_EQ(kept, c.kept);
    // The bytes must come back exactly, or the name would point at another file.
    EXPECT_EQ(platform::EncodeNativeName(kept), c.bytes);
    EXPECT_EQ(platform::DisplayableName(kept), c.shown);
}

// Test names may hold only letters, digits and underscores, so the lambda keeps the alphanumeric
// characters of what; "a byte 0xFF" becomes "abyte0xFF".
INSTANTIATE_TEST_SUITE_P(Cases, NativeNames, testing::ValuesIn(kNativeNames), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)) != 0) {
            name += *p;
        }
    }
    return name;
});

// A lone surrogate that stands for no byte names no file; a stand-in next to a real pair's
// half is still one byte.
TEST(NativeNames, EncodeRefusesSurrogatesThatStandForNoByte) {
    // A lone high surrogate has no byte to map back to, and 0xDC7F is refused too, although it
    // lies in the same range as 0xDCFF.
    EXPECT_FALSE(platform::EncodeNativeName(Text{u'a', 0xD800}).has_value());
    EXPECT_FALSE(platform::EncodeNativeName(Text{0xDC7F}).has_value());
    // D800 DC80 is a real pair, U+10080, and gives four UTF-8 bytes; the DCFF after it still gives
    // the single byte 0xFF.
    EXPECT_EQ(platform::EncodeNativeName(Text{0xD800, 0xDC80, 0xDCFF}), "\xF0\x90\x82\x80\xFF");
}

}  // namespace
