// Any bytes decode to a text that encodes back to the very same bytes, and to the same text when
// decoded a piece at a time; any text written in any encoding reads back as the same text.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Bytes bytes(reinterpret_cast<const char*>(data), size);
    const platform::DecodedText decoded = platform::DecodeText(bytes);
    fuzzing::Require(platform::EncodeText(decoded.text, decoded.encoding) == bytes);

    platform::EncodedText encoded(bytes);
    platform::Text pieces;
    while (!encoded.AtEnd()) {
        encoded.DecodeNext(1 + size % 37, pieces);
    }
    fuzzing::Require(encoded.Encoding() == decoded.encoding && pieces == decoded.text);

    FuzzedDataProvider input(data, size);
    const platform::Text text = fuzzing::AnyText(input);
    for (const auto encoding : {platform::TextEncoding::Windows1252, platform::TextEncoding::Utf8,
                                platform::TextEncoding::Utf8WithBom}) {
        const platform::Bytes written = platform::EncodeText(text, encoding);
        const platform::DecodedText read = platform::DecodeText(written);
        fuzzing::Require(read.text == text);
    }
    return 0;
}
