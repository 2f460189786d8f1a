#pragma once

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
DecodedText DecodeText(const Bytes& bytes);

// Writes the text in `encoding`. Windows-1252 that cannot hold a character of the text
// falls back to UTF-8 with the byte-order mark, so no character is ever lost.
Bytes EncodeText(TextView text, TextEncoding encoding);

// The encoding EncodeText will actually use for this text.
TextEncoding EffectiveEncoding(TextView text, TextEncoding wanted);

}  // namespace platform
