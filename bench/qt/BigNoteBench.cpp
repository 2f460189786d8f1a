// What a typist feels in a 20 MB note in the real text box (offscreen): a key typed in the
// middle, a page scrolled, a search step over the whole note, and the snapshot the recovery copy
// takes of the text. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <memory>

#include "platform/memory/MemoryServices.h"
#include "platform/qt/QtOperatingSystem.h"
#include "platform/qt/QtTextBox.h"
#include "search/FindNext.h"

namespace {

using platform::Text;

// 250,000 CR LF lines of 80 characters, about 20 MB, with a word found only at its very end.
Text BigNote() {
    const Text line =
        u"L'\u00e9t\u00e9 d\u00e9j\u00e0 fini, on range les cha\u00eenes et les cahiers de l'an "
        u"pass\u00e9 !\r\n";
    Text note;
    note.reserve(line.size() * 250000 + 16);
    for (int i = 0; i < 250000; ++i) {
        note += line;
    }
    return note + u"introuvable";
}

// One shown text box holding the whole note, shared by the benchmarks.
struct ShownBox {
    platform::qt::ExactTextEdit edit;
    platform::qt::QtTextBox box{edit};
};

platform::qt::QtTextBox& Box() {
    static std::unique_ptr<ShownBox> shown = [] {
        auto made = std::make_unique<ShownBox>();
        made->edit.resize(456, 318);
        made->edit.show();
        made->box.SetText(BigNote());
        made->edit.Loading().Complete();
        QApplication::processEvents();
        return made;
    }();
    return shown->box;
}

void BM_TypeKeyInTheMiddle(benchmark::State& state) {
    platform::qt::QtTextBox& box = Box();
    box.SetSelStart(box.TextLength() / 2);
    for (auto _ : state) {
        QTest::keyClick(box.Widget(), Qt::Key_X);
        QApplication::processEvents();
    }
}

void BM_ReadCaretAfterAKey(benchmark::State& state) {
    platform::qt::QtTextBox& box = Box();
    box.SetSelStart(box.TextLength() / 2);
    for (auto _ : state) {
        QTest::keyClick(box.Widget(), Qt::Key_Y);
        benchmark::DoNotOptimize(box.SelStart());
    }
}

void BM_ScrollOnePage(benchmark::State& state) {
    platform::qt::QtTextBox& box = Box();
    QScrollBar& bar = *box.Widget()->verticalScrollBar();
    bar.setValue(bar.maximum() / 3);
    for (auto _ : state) {
        bar.setValue(bar.value() + bar.pageStep());
        box.Widget()->viewport()->repaint();
    }
}

void BM_SearchStepOverTheWholeNote(benchmark::State& state) {
    platform::qt::QtTextBox& box = Box();
    platform::memory::MemoryPlatform platform;
    // The program's own case folding, whose cost is part of the step.
    platform::qt::QtOperatingSystem os;
    Module1 search;
    search.FindText = u"introuvable";
    search.FindDirection = 1;
    const search::SearchTarget target{search, box, os, platform.messages};
    for (auto _ : state) {
        box.SetSelStart(0);
        search.FindNewSearch = -1;
        search::FindNext(target);
        if (box.SelLength() == 0) {
            state.SkipWithError("the step found nothing");
            break;
        }
    }
}

void BM_RecoverySnapshot(benchmark::State& state) {
    platform::qt::QtTextBox& box = Box();
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.GetText());
    }
}

BENCHMARK(BM_TypeKeyInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCaretAfterAKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchStepOverTheWholeNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoverySnapshot)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
