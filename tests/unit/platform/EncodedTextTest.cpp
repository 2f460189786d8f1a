/*
 * Checks EncodedText, which decodes bytes piece by piece, against DecodeText, which decodes them
 * all at once. Joined pieces must equal the whole decoding and report the same encoding. Each
 * piece must be non-empty, stay within the asked size (or two units when that size is smaller),
 * and never split a CR LF pair or a surrogate pair. DecodeRest finishes the text, decoding at the
 * end adds nothing, and moved-from, empty or mark-only inputs are at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/TextCodec.h"

namespace {

using platform::Bytes;
using platform::DecodeText;
using platform::EncodedText;
using platform::Text;
using platform::TextEncoding;

const Bytes kMark = "\xEF\xBB\xBF";

// Appends whole copies of line until at least atLeast bytes are reached, so the result can
// overshoot by part of a line.
Bytes Repeated(const Bytes& line, std::size_t atLeast) {
    Bytes bytes;
    while (bytes.size() < atLeast) {
        bytes += line;
    }
    return bytes;
}

// Where two neighbours may not be parted: the CR and LF of a pair, the halves of a pair.
bool Together(char16_t before, char16_t after) {
    return (before == u'\r' && after == u'\n') ||
           (platform::IsHighSurrogate(before) && platform::IsLowSurrogate(after));
}

struct PieceCase {
    const char* name;
    Bytes bytes;
};

// Short files with every kind of sequence, cut by pieces of every size, so that each of their
// bytes falls at some piece's end; and long ones whose fault comes late.
std::vector<PieceCase> PieceCases() {
    // Repeated to at least 20000 bytes, so the long cases cross the 4095, 4096 and 4097 piece
    // sizes several times.
    const Bytes utf8Line = "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n";
    return {
        {"empty", ""},
        {"mark alone", kMark},
        {"ascii with every break", "ab\r\ncd\ref\n\r\r\ngh\r"},
        {"Windows-1252", "L\x92\xE9t\xE9\r\n\x80 \x81\x9D\r\r\n"},
        {"UTF-8", "a\xC3\xA9\r\n\xE2\x82\xAC\r\n\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\r"},
        {"UTF-8 with mark", kMark + "\xC3\xA9\r\n\xF0\x9F\x98\x80" + kMark + "\r\n\xE2\x82\xAC"},
        {"mark then lone surrogates", kMark + "\xED\xA0\x80\r\n\xED\xBF\xBF\xF0\x9F\x98\x80"},
        {"mark then a fault", kMark + "\xC3\xA9\r\n\xE9"},
        {"cut sequence at the very end", "\xC3\xA9\r\n\xF0\x9F\x98\x80\xF0\x9F\x98"},
        {"long UTF-8", Repeated(utf8Line, 20000)},
        {"long UTF-8, a lone code page byte last", Repeated(utf8Line, 20000) + "\xE9"},
        {"long UTF-8, a stray continuation far in",
         Repeated(utf8Line, 9000) + "\x80" + Repeated(utf8Line, 9000)},
        {"long UTF-8 with mark, a fault last", kMark + Repeated(utf8Line, 20000) + "\xFF"},
        {"long ascii, one sequence last", Repeated("ligne\r\n", 20000) + "\xC3\xA9"},
    };
}

// Pieces of each size, end to end, give what decoding all the bytes at once gives.
TEST(EncodedText, PiecesOfAnySizeGiveTheWholeDecoding) {
    for (const auto& c : PieceCases()) {
        const auto whole = DecodeText(c.bytes);
        // Short inputs also get every size from 6 up to one past their length, so each byte ends
        // some piece.
        std::vector<std::size_t> sizes = {1, 2, 3, 4, 5, 7, 4095, 4096, 4097, 10000};
        for (std::size_t size = 6; size <= c.bytes.size() + 1 && c.bytes.size() < 100; ++size) {
            sizes.push_back(size);
        }
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(size));
            EncodedText encoded(c.bytes);
            EXPECT_EQ(encoded.Encoding(), whole.encoding);
            Text text;
            while (!encoded.AtEnd()) {
                const std::size_t before = text.size();
                encoded.DecodeNext(size, text);
                const std::size_t piece = text.size() - before;
                ASSERT_GT(piece, 0u);
                // With a size of 1, a piece may still hold two units, because a surrogate pair or
                // a CR LF must come out together.
                EXPECT_LE(piece, std::max<std::size_t>(size, 2));
                if (before > 0) {
                    EXPECT_FALSE(Together(text[before - 1], text[before]))
                        << "a piece ended at " << before;
                }
            }
            ASSERT_EQ(text.size(), whole.text.size());
            EXPECT_TRUE(text == whole.text);
        }
    }
}

TEST(EncodedText, TheRestAfterSomePiecesCompletesTheText) {
    for (const auto& c : PieceCases()) {
        SCOPED_TRACE(c.name);
        const auto whole = DecodeText(c.bytes);
        EncodedText encoded(c.bytes);
        Text text;
        // Takes at most three pieces of 5, fewer if the input ends first, before handing the
        // remainder to DecodeRest.
        for (int piece = 0; piece < 3 && !encoded.AtEnd(); ++piece) {
            encoded.DecodeNext(5, text);
        }
        encoded.DecodeRest(text);
        EXPECT_TRUE(encoded.AtEnd());
        EXPECT_TRUE(text == whole.text);
        // Both calls come after the end, so they must leave text unchanged.
        encoded.DecodeRest(text);
        encoded.DecodeNext(1, text);
        EXPECT_TRUE(encoded.AtEnd());
        EXPECT_TRUE(text == whole.text) << "decoding at the end added something";
    }
}

TEST(EncodedText, WhatIsMovedFromIsLeftAtItsEnd) {
    EncodedText from(kMark + "\xC3\xA9t\xC3\xA9");
    EncodedText to(std::move(from));
    EXPECT_TRUE(from.AtEnd());  // NOLINT(bugprone-use-after-move): what is left is defined
    Text text;
    from.DecodeRest(text);
    EXPECT_TRUE(text.empty());
    // The encoding detected from the mark survives two moves, so Encoding still reports UTF-8 with
    // a mark.
    EncodedText assigned;
    assigned = std::move(to);
    EXPECT_TRUE(to.AtEnd());  // NOLINT(bugprone-use-after-move)
    assigned.DecodeRest(text);
    EXPECT_TRUE(text == u"été");
    EXPECT_EQ(assigned.Encoding(), TextEncoding::Utf8WithBom);
}

TEST(EncodedText, APieceAsBigAsCanBeIsTheRest) {
    EncodedText encoded("ab\xC3\xA9");
    Text text;
    // The largest possible size takes everything in one call and leaves the object at its end.
    encoded.DecodeNext(SIZE_MAX, text);
    EXPECT_TRUE(encoded.AtEnd());
    EXPECT_TRUE(text == u"abé");
}

TEST(EncodedText, NothingToDecodeIsAtTheEndAtOnce) {
    EXPECT_TRUE(EncodedText().AtEnd());
    EXPECT_TRUE(EncodedText(Bytes()).AtEnd());
    // A byte order mark with nothing after it is at its end at once, yet it still sets the
    // encoding.
    EXPECT_TRUE(EncodedText(kMark).AtEnd());
    EXPECT_EQ(EncodedText(kMark).Encoding(), TextEncoding::Utf8WithBom);
    EXPECT_FALSE(EncodedText(Bytes("x")).AtEnd());
}

}  // namespace
