#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/TextCodec.h"

namespace {

using platform::Bytes;
using platform::TextEncoding;

constexpr std::size_t kNoteBytes = 20 * 1024 * 1024;

// A note of about 20 MB: one line, repeated.
Bytes NoteOfLines(const Bytes& line) {
    Bytes bytes;
    bytes.reserve(kNoteBytes + line.size());
    while (bytes.size() < kNoteBytes) {
        bytes += line;
    }
    return bytes;
}

// A French note in short CRLF lines, as the code page stores it: accented letters and
// typographic apostrophes are single bytes.
const Bytes& Windows1252Note() {
    static const Bytes note =
        NoteOfLines("L\x92\xE9t\xE9 d\xE9j\xE0 fini, on range les cha\xEEnes \x80 80.\r\n");
    return note;
}

// The same kind of note in UTF-8 without the mark, with characters beyond the code page.
const Bytes& Utf8Note() {
    static const Bytes note = NoteOfLines(
        "L\xE2\x80\x99\xC3\xA9t\xC3\xA9 d\xC3\xA9j\xC3\xA0 fini, \xC5\x93uvre \xE2\x86\x92 "
        "\xF0\x9F\x98\x80.\r\n");
    return note;
}

void Decode(benchmark::State& state, const Bytes& note, TextEncoding expected) {
    for (auto _ : state) {
        auto decoded = platform::DecodeText(note);
        if (decoded.encoding != expected) {
            state.SkipWithError("note read in the wrong encoding");
            break;
        }
        benchmark::DoNotOptimize(decoded.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * note.size()));
}

void Encode(benchmark::State& state, const Bytes& note) {
    const auto decoded = platform::DecodeText(note);
    for (auto _ : state) {
        auto bytes = platform::EncodeText(decoded.text, decoded.encoding);
        if (bytes.size() != note.size()) {
            state.SkipWithError("note not written back in the encoding it was read in");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * note.size()));
}

// What a big note costs before its window shows: the scan of all its bytes that chooses the
// encoding, and the decoding of its first screen.
void FirstScreen(benchmark::State& state, const Bytes& note, TextEncoding expected) {
    for (auto _ : state) {
        state.PauseTiming();
        Bytes bytes = note;
        state.ResumeTiming();
        platform::EncodedText encoded(std::move(bytes));
        platform::Text start;
        encoded.DecodeNext(128 * 1024, start);
        if (encoded.Encoding() != expected) {
            state.SkipWithError("note read in the wrong encoding");
            break;
        }
        benchmark::DoNotOptimize(start.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * note.size()));
}

void BM_DecodeWindows1252Note(benchmark::State& state) {
    Decode(state, Windows1252Note(), TextEncoding::Windows1252);
}
void BM_EncodeWindows1252Note(benchmark::State& state) {
    Encode(state, Windows1252Note());
}
void BM_DecodeUtf8Note(benchmark::State& state) {
    Decode(state, Utf8Note(), TextEncoding::Utf8);
}
void BM_EncodeUtf8Note(benchmark::State& state) {
    Encode(state, Utf8Note());
}

void BM_FirstScreenOfWindows1252Note(benchmark::State& state) {
    FirstScreen(state, Windows1252Note(), TextEncoding::Windows1252);
}
void BM_FirstScreenOfUtf8Note(benchmark::State& state) {
    FirstScreen(state, Utf8Note(), TextEncoding::Utf8);
}

BENCHMARK(BM_DecodeWindows1252Note)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeWindows1252Note)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUtf8Note)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeUtf8Note)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenOfWindows1252Note)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenOfUtf8Note)->Unit(benchmark::kMillisecond);

}  // namespace
