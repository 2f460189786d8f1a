#pragma once

#include <cstddef>
#include <optional>

#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace platform {

// How a text file's bytes map to characters. Windows-1252 is the single-byte system code
// page on every platform, so files move between systems unchanged.
enum class TextEncoding { Windows1252, Utf8, Utf8WithBom };

struct DecodedText {
    Text text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Bytes that start with the UTF-8 byte-order mark are read as UTF-8 (the mark is not part of
// the text); bytes without it that are valid UTF-8 holding at least one multi-byte sequence
// are read as UTF-8 too; anything else is Windows-1252, where each byte 0 to 255 is one
// character (the five bytes the code page leaves undefined map to U+0081, U+008D, U+008F,
// U+0090 and U+009D) and encodes back to the same byte.
// After the mark, a lone UTF-16 surrogate in its three-byte form is accepted, because that is
// how EncodeText keeps one; bytes after the mark that are not UTF-8 even so are read as
// Windows-1252 from the first byte, mark included, so that nothing is lost.
DecodedText DecodeText(const Bytes& bytes);

// A file's bytes, decoded a piece at a time in the encoding DecodeText reads them in, so that
// the start of a big note can be shown before the rest is decoded. The encoding is chosen when
// the text is made, by DecodeText's own scan of all the bytes, so a fault in the last byte
// counts as much as one in the first. The pieces, end to end, are DecodeText's text exactly,
// and none ends inside a multi-byte sequence, between the halves of a surrogate pair or between
// the CR and the LF of a pair.
class EncodedText {
public:
    EncodedText() = default;
    explicit EncodedText(Bytes bytes);
    // Moved, not copied: a big note's bytes are tens of megabytes. What is moved from is left
    // empty and at its end.
    EncodedText(EncodedText&& other) noexcept;
    EncodedText& operator=(EncodedText&& other) noexcept;

    TextEncoding Encoding() const { return encoding_; }
    bool AtEnd() const { return next_ == bytes_.size(); }
    // Appends the next piece to `text`: the characters of about `size` bytes, so at most `size`
    // characters, but never fewer than the one or two that cannot be parted.
    void DecodeNext(std::size_t size, Text& text);
    // Appends all that is left to `text`.
    void DecodeRest(Text& text);

private:
    std::size_t PieceEnd(std::size_t size) const;
    void DecodeTo(std::size_t end, Text& text);

    Bytes bytes_;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    // The first byte not yet decoded.
    std::size_t next_ = 0;
};

// Writes the text in `encoding`. When the bytes would not read back as the same text, the
// text is written as UTF-8 with the byte-order mark instead, so no character is ever lost:
// Windows-1252 that cannot hold a character, Windows-1252 bytes that would pass for UTF-8,
// and UTF-8 without the mark for a text that starts with U+FEFF or holds a lone surrogate.
Bytes EncodeText(TextView text, TextEncoding encoding);

// The encoding EncodeText will actually use for this text.
TextEncoding EffectiveEncoding(TextView text, TextEncoding wanted);

// The text as UTF-8 without the mark, or nothing when it holds a lone surrogate, which no
// well-formed UTF-8 can carry. For names handed to the operating system, such as paths.
std::optional<Bytes> EncodeStrictUtf8(TextView text);

// The text of well-formed UTF-8 without the mark, or nothing for any other bytes. For names
// the operating system hands over, such as paths in environment variables.
std::optional<Text> DecodeStrictUtf8(std::string_view bytes);

// A name the operating system hands over (a path, an environment variable's value) as text that
// keeps every byte, whatever its encoding: well-formed UTF-8 is read as such, and each byte of
// anything else stands as one of U+DC80 to U+DCFF, lone low halves that no well-formed UTF-8
// gives, so that EncodeNativeName gives the very same bytes back.
Text DecodeNativeName(std::string_view bytes);

// The bytes of a name: UTF-8, each of U+DC80 to U+DCFF standing alone giving back the byte it
// stands for. Nothing for a text holding any other lone surrogate, which names no file.
std::optional<Bytes> EncodeNativeName(TextView text);

// A name made by DecodeNativeName as it may be shown: each byte that was not UTF-8 becomes the
// replacement character U+FFFD. For the eyes only, never for a path.
Text DisplayableName(TextView name);

}  // namespace platform
