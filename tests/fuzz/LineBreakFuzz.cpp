// Shift+F1 gives what the step-by-step algorithm gives on any text: scan from the start for a
// carriage return followed by a line feed, put "<BR>" in place of the pair, write the box,
// and scan again from the start. Ctrl+F1 then gives the original text back.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "commands/LineBreakConversion.h"
#include "platform/memory/MemoryTextBox.h"

namespace {

using platform::Text;

struct StepByStep {
    Text text;
    int writes = 0;
};

StepByStep ConvertStepByStep(Text t) {
    StepByStep result;
    for (;;) {
        bool replaced = false;
        for (std::size_t i = 1; i + 1 <= t.size() && t.size() >= 2; ++i) {  // 1-based
            if (t[i - 1] == u'\r' && t[i] == u'\n') {
                t = t.substr(0, i - 1) + u"<BR>" + t.substr(i + 1);
                ++result.writes;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            result.text = t;
            return result;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool heldAlready = input.ConsumeBool();
    const Text original = input.ConsumeBool() ? fuzzing::SmallAlphabetText(input, 2048)
                                              : fuzzing::AnyText(input, 1024);

    platform::memory::MemoryTextBox note;
    note.SetText(original);
    note.SetTag(u"False");
    int changes = 0;
    note.onChange = [&] {
        ++changes;
        note.SetTag(u"True");
    };
    Text undoText = heldAlready ? Text(u"held") : Text();

    commands::ConvertLineBreaks(note, undoText);
    if (original.empty() || heldAlready) {
        fuzzing::Require(note.GetText() == original && changes == 0);
        fuzzing::Require(undoText == (heldAlready ? Text(u"held") : Text()));
        return 0;
    }
    const StepByStep expected = ConvertStepByStep(original);
    fuzzing::Require(note.GetText() == expected.text);
    fuzzing::Require(undoText == original);
    fuzzing::Require((changes > 0) == (expected.writes > 0));
    fuzzing::Require(note.Tag() == (expected.writes > 0 ? u"True" : u"False"));
    const auto converted = commands::WithHtmlLineBreaks(original);
    fuzzing::Require(converted ? *converted == expected.text : expected.writes == 0);

    commands::UndoLineBreakConversion(note, undoText);
    fuzzing::Require(note.GetText() == original);
    fuzzing::Require(undoText.empty());
    return 0;
}
