/*
 * Checks that the cut, copy, delete and paste routines only send the matching keystroke through
 * the key sender, and only when there is something to act on. Each case builds "hello world" with
 * the caret at 6, a selection length and a clipboard content, runs one routine through a uniform
 * adapter, and then checks the keys sent, the text and the focus. The box is never edited directly
 * and never takes the focus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edit/EditRoutines.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"

namespace {

using platform::Text;
using platform::memory::MemoryClipboard;
using platform::memory::MemoryKeySender;
using platform::memory::MemoryTextBox;

enum class Clip { Text, Picture, Nothing };

struct RoutineCase {
    std::string name;
    // Adapter giving every routine the same three arguments; each routine ignores the one it does
    // not use.
    std::function<void(MemoryTextBox&, MemoryClipboard&, MemoryKeySender&)> run;
    std::int32_t selLength;
    Clip clip;
    std::vector<Text> sent;
};

class EditRoutine : public testing::TestWithParam<RoutineCase> {};

TEST_P(EditRoutine, SendsItsKeystrokeOnlyWhenThereIsSomethingToActOn) {
    MemoryTextBox box;
    box.SetText(u"hello world");
    box.SetSelStart(6);
    box.SetSelLength(GetParam().selLength);
    MemoryClipboard clipboard;
    if (GetParam().clip == Clip::Text) {
        clipboard.SetText(u"clip");
    } else if (GetParam().clip == Clip::Picture) {
        clipboard.SetPicture();
    }
    MemoryKeySender keys;

    GetParam().run(box, clipboard, keys);

    EXPECT_EQ(keys.sent, GetParam().sent);
    // The routines only send keystrokes, so the text is the same whether a key was sent or not.
    EXPECT_EQ(box.GetText(), u"hello world");
    EXPECT_FALSE(box.HasFocus());
}

void Cut(MemoryTextBox& box, MemoryClipboard&, MemoryKeySender& keys) {
    edit::EditCut(box, keys);
}
void Copy(MemoryTextBox& box, MemoryClipboard&, MemoryKeySender& keys) {
    edit::EditCopy(box, keys);
}
void Delete(MemoryTextBox& box, MemoryClipboard&, MemoryKeySender& keys) {
    edit::EditDelete(box, keys);
}
void Paste(MemoryTextBox&, MemoryClipboard& clipboard, MemoryKeySender& keys) {
    edit::EditPaste(clipboard, keys);
}

// Cut, Copy and Delete need a selection; the "NothingSelected" cases put text on the clipboard to
// show that it does not stand in for one. Paste needs text on the clipboard and ignores the
// selection; a picture or an empty clipboard sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Routines, EditRoutine,
    testing::Values(RoutineCase{"CutSelection", Cut, 5, Clip::Nothing, {u"^X"}},
                    RoutineCase{"CutNothingSelected", Cut, 0, Clip::Text, {}},
                    RoutineCase{"CopySelection", Copy, 5, Clip::Nothing, {u"^C"}},
                    RoutineCase{"CopyNothingSelected", Copy, 0, Clip::Text, {}},
                    RoutineCase{"DeleteSelection", Delete, 1, Clip::Nothing, {u"{DEL}"}},
                    RoutineCase{"DeleteNothingSelected", Delete, 0, Clip::Text, {}},
                    RoutineCase{"PasteText", Paste, 0, Clip::Text, {u"^V"}},
                    RoutineCase{"PasteOverSelection", Paste, 5, Clip::Text, {u"^V"}},
                    RoutineCase{"PastePicture", Paste, 5, Clip::Picture, {}},
                    RoutineCase{"PasteEmptyClipboard", Paste, 5, Clip::Nothing, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
