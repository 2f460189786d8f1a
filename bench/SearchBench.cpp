#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"
#include "search/FindNext.h"

namespace {

using platform::Text;

constexpr std::size_t kNoteCharacters = 20 * 1024 * 1024;
constexpr std::int16_t kUp = 0;
constexpr std::int16_t kDown = 1;

// About 20 MB of French prose in CRLF lines, with one occurrence of `rare` at each end, so
// that a step from either end reads the whole note before it finds the far one.
Text ProseNote(const Text& rare) {
    const Text line = u"L'\u00e9t\u00e9 d\u00e9j\u00e0 fini, on range les cha\u00eenes 80.\r\n";
    Text note = rare;
    note.reserve(kNoteCharacters + 2 * rare.size() + line.size());
    while (note.size() < kNoteCharacters) {
        note += line;
    }
    return note + rare;
}

// The worst case of a plain scan: a note of one letter and a search text that matches it for
// a long while before it fails, at every position.
Text NearMissNote() {
    return Text(kNoteCharacters, u'a') + u'b';
}

struct StepBench {
    platform::memory::MemoryPlatform platform;
    platform::memory::MemoryTextBox box;
    Module1 state;

    StepBench(const Text& note, const Text& findText, std::int16_t direction,
              std::int16_t matchCase) {
        box.SetText(note);
        state.FindText = findText;
        state.FindDirection = direction;
        state.FindMatchCase = matchCase;
    }

    // One step from `caret` as a freshly opened dialog starts it; it must select `expected`.
    void Run(benchmark::State& bench, std::int32_t caret, std::int32_t expected) {
        const search::SearchTarget target{state, box, platform.os, platform.messages};
        for (auto _ : bench) {
            box.SetSelStart(caret);
            state.FindNewSearch = -1;
            search::FindNext(target);
            if (box.SelStart() != expected || box.SelLength() == 0) {
                bench.SkipWithError("the step did not select the expected occurrence");
                break;
            }
        }
        bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * box.TextLength() *
                                static_cast<std::int64_t>(sizeof(char16_t)));
    }
};

const Text kRare = u"Tagorel";

void DownStep(benchmark::State& bench, std::int16_t matchCase) {
    static const Text note = ProseNote(kRare);
    StepBench step(note, kRare, kDown, matchCase);
    step.Run(bench, 1, static_cast<std::int32_t>(note.size() - kRare.size()));
}

void UpStep(benchmark::State& bench, std::int16_t matchCase) {
    static const Text note = ProseNote(kRare);
    StepBench step(note, kRare, kUp, matchCase);
    step.Run(bench, static_cast<std::int32_t>(note.size() - 1), 0);
}

void BM_DownStepIgnoringCase(benchmark::State& bench) {
    DownStep(bench, 0);
}
void BM_DownStepMatchingCase(benchmark::State& bench) {
    DownStep(bench, 1);
}
void BM_UpStepIgnoringCase(benchmark::State& bench) {
    UpStep(bench, 0);
}
void BM_UpStepMatchingCase(benchmark::State& bench) {
    UpStep(bench, 1);
}

void BM_DownStepNearMisses(benchmark::State& bench) {
    static const Text note = NearMissNote();
    StepBench step(note, Text(1000, u'a') + u'b', kDown, 1);
    step.Run(bench, 0, static_cast<std::int32_t>(note.size() - 1001));
}

void BM_UpStepNearMisses(benchmark::State& bench) {
    static const Text note = u'b' + NearMissNote();
    StepBench step(note, u'b' + Text(1000, u'a'), kUp, 1);
    step.Run(bench, static_cast<std::int32_t>(note.size()), 0);
}

BENCHMARK(BM_DownStepIgnoringCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownStepMatchingCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpStepIgnoringCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpStepMatchingCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownStepNearMisses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpStepNearMisses)->Unit(benchmark::kMillisecond);

}  // namespace
