/*
 * Checks the text box helpers on a memory box and clipboard: Select all, pasting the clipboard's
 * text over the selection, and building the credit text. Select all only takes the focus when
 * there is text, and pasting changes the box and raises its change handler only when the clipboard
 * holds text.
 */
#include <gtest/gtest.h>

#include "helpers/Credit.h"
#include "helpers/TextBoxRoutines.h"
#include "platform/memory/MemoryServices.h"
#include "platform/memory/MemoryTextBox.h"

namespace {

using platform::memory::MemoryClipboard;
using platform::memory::MemoryTextBox;

TEST(EditSelectAll, EmptyBoxKeepsTheFocusWhereItIs) {
    MemoryTextBox box;
    helpers::EditSelectAll(box);
    EXPECT_FALSE(box.HasFocus());
    EXPECT_EQ(box.SelLength(), 0);
}

TEST(EditSelectAll, SelectsEverythingAndTakesTheFocus) {
    MemoryTextBox box;
    // The CR LF pair counts as two characters, so the whole text has length 6.
    box.SetText(u"ab\r\ncd");
    box.SetSelStart(3);
    helpers::EditSelectAll(box);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 6);
}

TEST(PasteClipboardText, ReplacesTheSelectionAndRaisesTheChange) {
    MemoryTextBox box;
    box.SetText(u"hello world");
    int changes = 0;
    // Counts change notifications to check that a paste raises exactly one.
    box.onChange = [&] { ++changes; };
    box.SetSelStart(6);
    box.SetSelLength(5);
    MemoryClipboard clipboard;
    clipboard.SetText(u"note");
    helpers::PasteClipboardText(clipboard, box);
    EXPECT_EQ(box.GetText(), u"hello note");
    EXPECT_EQ(changes, 1);
}

TEST(PasteClipboardText, PictureOrNothingChangesNothing) {
    MemoryTextBox box;
    box.SetText(u"keep");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    MemoryClipboard clipboard;
    // First with an empty clipboard, then with a picture: neither changes the text or raises a
    // change.
    helpers::PasteClipboardText(clipboard, box);
    clipboard.SetPicture();
    helpers::PasteClipboardText(clipboard, box);
    EXPECT_EQ(box.GetText(), u"keep");
    EXPECT_EQ(changes, 0);
}

TEST(BuildCredit, SameTextEveryTimeFromTheFiftyFiveCharacterAlphabet) {
    // Two calls must give the same text.
    const platform::Text credit = helpers::BuildCredit();
    EXPECT_EQ(credit, helpers::BuildCredit());
    EXPECT_EQ(credit, u"\u00a9 Les Ateliers Papirel");
}

}  // namespace
