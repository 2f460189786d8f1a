#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "commands/LineBreakConversion.h"
#include "platform/memory/MemoryTextBox.h"

namespace {

using platform::Text;
using platform::memory::MemoryTextBox;

constexpr std::size_t kLineBreaks = 250000;
constexpr std::size_t kLineLength = 82;  // with its line break: about 20 MB in all

// A note of 250,000 lines of 82 characters, each ended by a carriage return and line feed.
const Text& LargeNote() {
    static const Text note = [] {
        const Text line = Text(
                              u"Une ligne de la note, assez longue pour ressembler à du texte "
                              u"ordinaire, etc.")
                              .substr(0, kLineLength) +
                          u"\r\n";
        Text text;
        text.reserve(line.size() * kLineBreaks);
        for (std::size_t i = 0; i < kLineBreaks; ++i) {
            text += line;
        }
        return text;
    }();
    return note;
}

void ReportNoteSize(benchmark::State& state) {
    state.counters["noteChars"] = static_cast<double>(LargeNote().size());
    state.counters["lineBreaks"] = static_cast<double>(kLineBreaks);
}

// Shift+F1 on the large note: the number of text-box writes is reported beside the time.
void ConvertLargeNote(benchmark::State& state) {
    MemoryTextBox note;
    Text undoText;
    int writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        note.SetText(LargeNote());
        undoText.clear();
        note.textWrites = 0;
        state.ResumeTiming();

        commands::ConvertLineBreaks(note, undoText);

        writes = note.textWrites;
        if (note.TextLength() != static_cast<std::int32_t>(LargeNote().size() + 2 * kLineBreaks)) {
            state.SkipWithError("line breaks not all converted");
            break;
        }
    }
    ReportNoteSize(state);
    state.counters["textBoxWrites"] = writes;
}

// One write of the converted text into the box: the yardstick the conversion is held to.
void WriteConvertedNoteOnce(benchmark::State& state) {
    MemoryTextBox note;
    const Text converted = *commands::WithHtmlLineBreaks(LargeNote());
    for (auto _ : state) {
        state.PauseTiming();
        note.SetText(LargeNote());
        state.ResumeTiming();

        note.SetText(converted);
        benchmark::DoNotOptimize(note.TextLength());
    }
    ReportNoteSize(state);
    state.counters["textBoxWrites"] = 1;
}

}  // namespace

BENCHMARK(ConvertLargeNote)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteConvertedNoteOnce)->Unit(benchmark::kMillisecond);
