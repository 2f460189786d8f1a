/*
 * Checks the note's right-click edit menu in the main window: when it opens, which of its nine
 * items are enabled, and what a chosen item does. EditMenuFixture starts the window on a chosen
 * system version, Prepare sets the note's text, selection and clipboard, and RightClick raises the
 * note's mouse-down handler. Each menu the window shows is added to form.popups, and
 * form.popupChoice is the index the menu answers with, or none. The last test calls the menu
 * handlers directly, without going through the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MainWindowFixture.h"

namespace {

using platform::MenuItem;
using platform::Text;

// The major number sits in the low byte and the minor in the next byte, as IsOldWindows reads
// them; 3.10 counts as an old system and 3.50 does not.
constexpr std::uint32_t kVersion3_10 = 3 | (10 << 8);
constexpr std::uint32_t kVersion3_50 = 3 | (50 << 8);
// Button values are bits, so kLeft | kRight (3) means both buttons pressed at once.
constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

// What Prepare leaves on the clipboard: text, a picture, or an empty clipboard.
enum class Clip { Text, Picture, Nothing };

// The main window with a note on a system whose version the test picks.
class EditMenuFixture : protected testsupport::MainWindowFixture {
protected:
    // Sets the reported system version and only then starts the window; each test calls this once,
    // before Prepare or any click.
    void StartOn(std::uint32_t version) {
        platform.os.version = version;
        Start();
    }

    // The tag is reset to "False" and the focus cleared so that the later checks of Tag and
    // HasFocus see only what the click did. The clipboard ends up holding exactly one of text, a
    // picture or nothing.
    void Prepare(const Text& text, std::int32_t selStart, std::int32_t selLength, Clip clip) {
        note.SetText(text);
        note.SetSelStart(selStart);
        note.SetSelLength(selLength);
        note.SetTag(u"False");
        note.focused = false;
        if (clip == Clip::Text) {
            platform.clipboard.SetText(u"clip");
        } else if (clip == Clip::Picture) {
            platform.clipboard.SetPicture();
        } else {
            platform.clipboard.Clear();
        }
    }

    // Presses the right button at a fixed point; shift 0 means no modifier key. Each call that
    // opens the menu adds one entry to form.popups.
    void RightClick(std::int16_t shift = 0) { feuille1.Texte1_MouseDown(kRight, shift, 300, 200); }

    // Enabled flags in menu order, separators included, so they compare directly with a case's
    // nine values.
    std::vector<bool> EnabledStates(const std::vector<MenuItem>& items) const {
        std::vector<bool> states;
        for (const MenuItem& item : items) {
            states.push_back(item.enabled);
        }
        return states;
    }
};

class EditMenuTest : public testing::Test, protected EditMenuFixture {};

// No Prepare here: the captions do not depend on the note or the clipboard.
TEST_F(EditMenuTest, ItemsCarryTheirCaptionsAndAccessKeys) {
    StartOn(kVersion3_10);
    RightClick();
    // ASSERT rather than EXPECT, since popups[0] is read just below.
    ASSERT_EQ(form.popups.size(), 1U);
    std::vector<Text> captions;
    for (const MenuItem& item : form.popups[0]) {
        captions.push_back(item.caption);
    }
    EXPECT_EQ(captions,
              (std::vector<Text>{u"&Annuler", u"-", u"&Couper", u"Cop&ier", u"C&oller", u"-",
                                 u"&Tout sélectionner", u"&Supprimer", u"Vide&r Presse-papiers"}));
}

// One mouse-down: the system version, the button bits, the shift state and whether the menu should
// open.
struct ClickCase {
    std::string name;
    std::uint32_t version;
    std::int16_t button;
    std::int16_t shift;
    bool opens;
};

class RightClick : public testing::TestWithParam<ClickCase>, protected EditMenuFixture {};

// Opening the menu also gives the note the focus, so HasFocus must be true exactly when a menu was
// shown.
TEST_P(RightClick, OpensTheMenuOnlyWithTheRightButtonOnAnOldSystem) {
    StartOn(GetParam().version);
    Prepare(u"note", 0, 0, Clip::Nothing);
    feuille1.Texte1_MouseDown(GetParam().button, GetParam().shift, 120, 45);
    EXPECT_EQ(form.popups.size(), GetParam().opens ? 1U : 0U);
    EXPECT_EQ(note.HasFocus(), GetParam().opens);
}

// On 3.10 only the right button alone opens the menu, whatever the shift state (1 and 2 in these
// cases); left, middle, or left and right together do not. On 3.50 and on 6.1 the right button
// never opens it.
INSTANTIATE_TEST_SUITE_P(
    Systems, RightClick,
    testing::Values(ClickCase{"OldRight", kVersion3_10, kRight, 0, true},
                    ClickCase{"OldRightWithShift", kVersion3_10, kRight, 1, true},
                    ClickCase{"OldRightWithCtrl", kVersion3_10, kRight, 2, true},
                    ClickCase{"OldLeft", kVersion3_10, kLeft, 0, false},
                    ClickCase{"OldMiddle", kVersion3_10, kMiddle, 0, false},
                    ClickCase{"OldLeftAndRight", kVersion3_10, kLeft | kRight, 0, false},
                    ClickCase{"NewRight", kVersion3_50, kRight, 0, false},
                    ClickCase{"NewRightWithCtrl", kVersion3_50, kRight, 2, false},
                    ClickCase{"CurrentRight", 6 | (1 << 8), kRight, 0, false}),
    [](const auto& info) { return info.param.name; });

// A note, a selection length from position 0, a clipboard content, and the nine enabled flags the
// menu should show.
struct EnablingCase {
    std::string name;
    Text text;
    std::int32_t selLength;
    Clip clip;
    // Items 0 to 8 as the menu shows them; separators stay as they were built.
    std::vector<bool> enabled;
};

class MenuEnabling : public testing::TestWithParam<EnablingCase>, protected EditMenuFixture {};

TEST_P(MenuEnabling, FollowsTheSelectionTheClipboardAndTheNote) {
    StartOn(kVersion3_10);
    Prepare(GetParam().text, 0, GetParam().selLength, GetParam().clip);
    RightClick();
    ASSERT_EQ(form.popups.size(), 1U);
    EXPECT_EQ(EnabledStates(form.popups[0]), GetParam().enabled);
}

// The states are worked out afresh at each opening: a second opening in the opposite
// situation shows the opposite states.
TEST_P(MenuEnabling, IsWorkedOutAfreshAtEachOpening) {
    // The first opening takes the opposite of each condition: a selection of 3 when the case has
    // none and 0 otherwise, text on the clipboard unless the case has text, and the non-empty note
    // "other", so the empty-note cases also differ in Select all.
    StartOn(kVersion3_10);
    Prepare(u"other", 0, GetParam().selLength == 0 ? 3 : 0,
            GetParam().clip == Clip::Text ? Clip::Nothing : Clip::Text);
    RightClick();
    Prepare(GetParam().text, 0, GetParam().selLength, GetParam().clip);
    RightClick();
    ASSERT_EQ(form.popups.size(), 2U);
    EXPECT_EQ(EnabledStates(form.popups[1]), GetParam().enabled);
}

// Read across the table: Undo (0) is always on; Cut, Copy and Delete (2, 3, 7) need a selection;
// Paste and Clear clipboard (4, 8) need text on the clipboard, a picture counting as nothing;
// Select all (6) needs a non-empty note; the separators (1, 5) stay true.
INSTANTIATE_TEST_SUITE_P(
    Combinations, MenuEnabling,
    testing::Values(EnablingCase{"SelectionAndText",
                                 u"hello",
                                 3,
                                 Clip::Text,
                                 {true, true, true, true, true, true, true, true, true}},
                    EnablingCase{"SelectionAndPicture",
                                 u"hello",
                                 3,
                                 Clip::Picture,
                                 {true, true, true, true, false, true, true, true, false}},
                    EnablingCase{"SelectionAndNothing",
                                 u"hello",
                                 3,
                                 Clip::Nothing,
                                 {true, true, true, true, false, true, true, true, false}},
                    EnablingCase{"NoSelectionAndText",
                                 u"hello",
                                 0,
                                 Clip::Text,
                                 {true, true, false, false, true, true, true, false, true}},
                    EnablingCase{"NoSelectionAndPicture",
                                 u"hello",
                                 0,
                                 Clip::Picture,
                                 {true, true, false, false, false, true, true, false, false}},
                    EnablingCase{"NoSelectionAndNothing",
                                 u"hello",
                                 0,
                                 Clip::Nothing,
                                 {true, true, false, false, false, true, true, false, false}},
                    EnablingCase{"EmptyNoteAndText",
                                 u"",
                                 0,
                                 Clip::Text,
                                 {true, true, false, false, true, true, false, false, true}},
                    EnablingCase{"EmptyNoteAndPicture",
                                 u"",
                                 0,
                                 Clip::Picture,
                                 {true, true, false, false, false, true, false, false, false}},
                    EnablingCase{"EmptyNoteAndNothing",
                                 u"",
                                 0,
                                 Clip::Nothing,
                                 {true, true, false, false, false, true, false, false, false}}),
    [](const auto& info) { return info.param.name; });

// The index chosen in the menu and its expected effects: keystrokes sent, whole note selected,
// clipboard emptied.
struct ChoiceCase {
    std::string name;
    int index;
    std::vector<Text> sent;
    bool selectsAll;
    bool clipboardCleared;
};

class MenuChoice : public testing::TestWithParam<ChoiceCase>, protected EditMenuFixture {};

TEST_P(MenuChoice, RunsTheChosenItemsAction) {
    StartOn(kVersion3_10);
    // Selects "world" (start 6, length 5) with text on the clipboard, so every item is enabled and
    // any index can be chosen.
    Prepare(u"hello world", 6, 5, Clip::Text);
    // Set before the click because the popup answers with this index as it is shown.
    form.popupChoice = GetParam().index;
    RightClick();
    EXPECT_EQ(platform.keys.sent, GetParam().sent);
    // Select all gives start 0 and length 11, the whole of "hello world"; every other item leaves
    // the selection at 6 and 5.
    EXPECT_EQ(note.SelStart(), GetParam().selectsAll ? 0 : 6);
    EXPECT_EQ(note.SelLength(), GetParam().selectsAll ? 11 : 5);
    EXPECT_EQ(platform.clipboard.HasText(), !GetParam().clipboardCleared);
    // The keystrokes are handled later by the box: nothing has changed the note yet.
    EXPECT_EQ(note.GetText(), u"hello world");
    EXPECT_EQ(note.Tag(), u"False");
}

// Undo sends a lowercase "^z" while Cut, Copy and Paste send uppercase letters; Select all and
// Clear clipboard send no keystroke.
INSTANTIATE_TEST_SUITE_P(Items, MenuChoice,
                         testing::Values(ChoiceCase{"Undo", 0, {u"^z"}, false, false},
                                         ChoiceCase{"Cut", 2, {u"^X"}, false, false},
                                         ChoiceCase{"Copy", 3, {u"^C"}, false, false},
                                         ChoiceCase{"Paste", 4, {u"^V"}, false, false},
                                         ChoiceCase{"SelectAll", 6, {}, true, false},
                                         ChoiceCase{"Delete", 7, {u"{DEL}"}, false, false},
                                         ChoiceCase{"ClearClipboard", 8, {}, false, true}),
                         [](const auto& info) { return info.param.name; });

// With a picture and no selection only items 0 and 6 are enabled; 1 and 5 are separators, 2, 3, 4,
// 7 and 8 are disabled, and -1 and 9 lie outside the menu. None of these choices may send keys,
// clear the picture or change the selection.
TEST_F(EditMenuTest, ClosingWithoutAChoiceOrOnADisabledItemDoesNothing) {
    StartOn(kVersion3_10);
    Prepare(u"hello", 0, 0, Clip::Picture);
    for (const int choice : {-1, 1, 2, 3, 4, 5, 7, 8, 9}) {
        form.popupChoice = choice;
        RightClick();
    }
    // No choice at all: the menu is closed without picking anything.
    form.popupChoice.reset();
    RightClick();
    EXPECT_TRUE(platform.keys.sent.empty());
    EXPECT_TRUE(platform.clipboard.picture);
    EXPECT_EQ(note.SelLength(), 0);
}

// Undo is sent even with an empty note and an empty clipboard.
TEST_F(EditMenuTest, UndoStaysEnabledWithNothingToUndo) {
    StartOn(kVersion3_10);
    Prepare(u"", 0, 0, Clip::Nothing);
    form.popupChoice = 0;
    RightClick();
    EXPECT_EQ(platform.keys.sent, std::vector<Text>{u"^z"});
}

// The handlers as the toolkit raises them directly: the clipboard and the selection are
// looked at again at the click, whatever the menu showed when it opened.
TEST_F(EditMenuTest, ItemsLookAgainAtTheMomentOfTheClick) {
    StartOn(kVersion3_10);
    Prepare(u"hello", 0, 0, Clip::Picture);
    // The menu's own handler runs first, then each item handler with the clipboard still holding a
    // picture and no selection.
    feuille1.MnuPal_Click();
    // -3 and 42 lie outside the nine items and must be ignored like the disabled ones.
    for (const int index : {1, 2, 3, 4, 5, 7, 8, -3, 42}) {
        feuille1.MnuItem_Click(index);
    }
    EXPECT_TRUE(platform.keys.sent.empty());
    EXPECT_TRUE(platform.clipboard.picture);

    // On an empty note Select all (6) does not take the focus, just as EditSelectAll leaves an
    // empty box.
    Prepare(u"", 0, 0, Clip::Nothing);
    feuille1.MnuItem_Click(6);
    EXPECT_FALSE(note.HasFocus());
}

}  // namespace
