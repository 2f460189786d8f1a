/*
 * Tests the find dialog as the main window opens it. Each test sets a note's text and selection,
 * then drives an in-memory dialog through a callback that the builder runs while the dialog is
 * displayed, and checks what the shared search state holds once it has closed: the search text,
 * direction, case, and remembered place. Whatever the callback asserts sees the dialog open.
 * Whatever follows Open sees only what the closing left. The FindAgain tests show that the dialog
 * is built only when no search text is stored; otherwise the step runs directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/Flags.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryFindDialog.h"

namespace {

using platform::Text;
using testsupport::MemoryFindDialog;

using helpers::kTrue;

// The main window of a first run (centred, 6840 by 5190 at 4260, 3165, topmost mode on) with
// a note, its find dialog built by the in-memory builder. The dialog's frame adds 120 by 405
// twips to its client area of 4950 by 1395, so centred over the main window it stands at
// 4260 + (6840 - 5070) / 2 = 5145 and 3165 + (5190 - 1800) / 2 = 4860.
class FindDialog : public testing::Test, protected testsupport::MainWindowFixture {
protected:
    // Clearing bandCalls after Start drops whatever start-up recorded, so band assertions count
    // only the switches the dialog makes. The default kTrue gives the topmost mode the class
    // comment describes.
    void StartWithNote(const Text& text, std::int16_t alwaysOnTop = kTrue) {
        Start();
        note.SetText(text);
        state.Global.AlwaysOnTop = alwaysOnTop;
        form.bandCalls.clear();
    }

    // The callback must be stored before ShowFindDialog, since that call runs it while displaying
    // the dialog. Each Open replaces the previous callback, so a second opening runs only its own
    // body.
    void Open(std::function<void(MemoryFindDialog&)> whileOpen) {
        builder.whileOpen = std::move(whileOpen);
        feuille1.ShowFindDialog();
    }

    // Aliases of the fixture's module state and builder; the builder counts openings and records
    // each owner window.
    Module1& search = state.Search;
    testsupport::MemoryFindDialogBuilder& builder = findDialogs;
};

// In "un mot, un autre mot" the selection 3..6 is "mot", which fills the box. Because the
// selection equals the search text, Enter passes over it and lands on the next "mot" at 17.
TEST_F(FindDialog, SelectedWordFillsTheBoxAndEnterFindsTheNextOne) {
    StartWithNote(u"un mot, un autre mot");
    note.SetSelStart(3);
    note.SetSelLength(3);
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.Text1.GetText(), u"mot");
        EXPECT_EQ(dialog.Text1.SelStart(), 0);
        EXPECT_EQ(dialog.Text1.SelLength(), 3);
        EXPECT_TRUE(dialog.cmdFind.Enabled());
        EXPECT_EQ(search.FindNewSearch, kTrue);
        dialog.PressEnter();
        EXPECT_EQ(note.SelStart(), 17);
        EXPECT_EQ(note.SelLength(), 3);
        EXPECT_TRUE(dialog.form.loaded) << "the Find button closed the dialog";
        // Esc closes the dialog so Open can return; per the closing cases, Esc still keeps the
        // typed text as FindText.
        dialog.PressEsc();
    });
    EXPECT_EQ(search.FindText, u"mot");
    EXPECT_EQ(builder.openings, 1);
    EXPECT_EQ(builder.owners, std::vector<const platform::Window*>{&form});
}

// With no stored text the box is empty and Find is disabled, so Enter shows nothing. The button
// follows the box: typing enables it and clearing it disables it again.
TEST_F(FindDialog, FirstOpeningIsEmptyDownwardsAndCannotSearch) {
    StartWithNote(u"abc");
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.Text1.GetText(), u"");
        EXPECT_FALSE(dialog.cmdFind.Enabled());
        EXPECT_TRUE(dialog.optDown.Value());
        EXPECT_FALSE(dialog.optUp.Value());
        EXPECT_EQ(dialog.chkCase.Value(), 0);
        EXPECT_EQ(dialog.form.iconSource, &form);
        dialog.PressEnter();
        EXPECT_TRUE(platform.messages.shown.empty());

        dialog.Text1.Type(u"b");
        EXPECT_TRUE(dialog.cmdFind.Enabled());
        dialog.Text1.SetText(u"");
        EXPECT_FALSE(dialog.cmdFind.Enabled());
    });
    // Nothing was clicked, so direction and case keep their first-run values, the ones the option
    // buttons showed as down and unticked.
    EXPECT_EQ(search.FindDirection, 1);
    EXPECT_EQ(search.FindMatchCase, 0);
}

// In "abcabc", steps go 0..3, then 3..3, then a not-found message that leaves the selection and
// the dialog open. Typing afterwards sets FindNewSearch again, so the next Find starts afresh.
TEST_F(FindDialog, FindSearchesOnWhileTheDialogStaysOpen) {
    StartWithNote(u"abcabc");
    Open([&](MemoryFindDialog& dialog) {
        dialog.Text1.Type(u"abc");
        dialog.PressEnter();
        dialog.PressEnter();
        EXPECT_EQ(note.SelStart(), 3);
        EXPECT_EQ(note.SelLength(), 3);
        dialog.PressEnter();
        ASSERT_EQ(platform.messages.shown.size(), 1u);
        EXPECT_EQ(platform.messages.shown[0].prompt, u"Impossible de trouver \"abc\"");
        EXPECT_TRUE(dialog.form.loaded);
        dialog.Text1.Type(u"x");
        EXPECT_EQ(search.FindNewSearch, kTrue);
    });
    EXPECT_EQ(note.GetText(), u"abcabc");
}

// One way of closing the dialog: its name becomes the test's suffix, and keepsTheTypedText says
// whether FindText takes the box's text.
struct CloseCase {
    const char* name;
    void (*close)(MemoryFindDialog&);
    bool keepsTheTypedText;
};

class FindDialogClosing : public FindDialog, public testing::WithParamInterface<CloseCase> {};

// Direction and case take effect at each click; the search text only through Find or Annuler.
TEST_P(FindDialogClosing, KeepsTheTextOnlyThroughAnnulerButAlwaysTheChoices) {
    // FindText starts as "old" so the test can tell whether the typed "new" was taken; case and up
    // are chosen before closing and must be kept whichever way it closes.
    StartWithNote(u"abc");
    search.FindText = u"old";
    Open([&](MemoryFindDialog& dialog) {
        dialog.Text1.Type(u"new");
        dialog.chkCase.SetValue(1);
        dialog.optUp.SetValue(true);
        GetParam().close(dialog);
    });
    // Annuler and Esc take "new"; the close box leaves "old". Case 1, direction 0 (up) and
    // FindPlaced are stored either way.
    EXPECT_EQ(search.FindText, GetParam().keepsTheTypedText ? u"new" : u"old");
    EXPECT_EQ(search.FindMatchCase, 1);
    EXPECT_EQ(search.FindDirection, 0);
    EXPECT_EQ(search.FindPlaced, kTrue);

    // The second opening shows whatever the first closing stored.
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.Text1.GetText(), search.FindText);
        EXPECT_EQ(dialog.chkCase.Value(), 1);
        EXPECT_TRUE(dialog.optUp.Value());
        EXPECT_FALSE(dialog.optDown.Value());
    });
    EXPECT_EQ(builder.openings, 2);
}

// The last case does nothing inside the callback, so the dialog is still loaded when the callback
// returns, and the test expects the same outcome as the close box.
const CloseCase kCloseCases[] = {
    {"Annuler", [](MemoryFindDialog& dialog) { dialog.cmdcancel.Click(); }, true},
    {"Esc", [](MemoryFindDialog& dialog) { dialog.PressEsc(); }, true},
    {"CloseBox", [](MemoryFindDialog& dialog) { dialog.form.Unload(); }, false},
    {"CloseBoxAfterTheModalDisplay", [](MemoryFindDialog&) {}, false},
};

INSTANTIATE_TEST_SUITE_P(Ways, FindDialogClosing, testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// First opening is centred at 5145, 4860. Places are stored rounding halves to even: 1000.5 gives
// 1000 and 2001.5 gives 2002.
TEST_F(FindDialog, OpensCentredFirstThenWhereItWasClosed) {
    StartWithNote(u"abc");
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.form.Left(), 5145);
        EXPECT_EQ(dialog.form.Top(), 4860);
        dialog.form.SetLeft(1000.5);
        dialog.form.SetTop(2001.5);
    });
    EXPECT_EQ(search.FindPlaced, kTrue);
    EXPECT_EQ(search.FindLeft, 1000);
    EXPECT_EQ(search.FindTop, 2002);

    // Moving the main window does not move the dialog: the second opening uses the stored place.
    // Both 16-bit edges are accepted: -32768.4 rounds to -32768, and 32767 is kept.
    form.SetLeft(0);
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.form.Left(), 1000);
        EXPECT_EQ(dialog.form.Top(), 2002);
        dialog.form.SetLeft(-32768.4);
        dialog.form.SetTop(32767);
    });
    EXPECT_EQ(search.FindLeft, -32768);
    EXPECT_EQ(search.FindTop, 32767);
}

// A toolkit may report an activation or the closing more than once (each activation of the
// system's window, Qt's done() after a close()): the search box is selected only as the dialog
// first shows, and the place remembered is the one of the first report.
TEST_F(FindDialog, OnlyTheFirstActivationAndTheFirstUnloadCount) {
    // SetSelStart(1) collapses the selection to length 0. A second onActivate does not reselect,
    // which proves only the first activation does. The extra onUnload records 1000, 2000, so the
    // later 3000, 4000 and the real closing are ignored.
    StartWithNote(u"un mot");
    note.SetSelStart(3);
    note.SetSelLength(3);
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.Text1.SelLength(), 3);
        dialog.Text1.SetSelStart(1);
        dialog.form.onActivate();
        EXPECT_EQ(dialog.Text1.SelStart(), 1);
        EXPECT_EQ(dialog.Text1.SelLength(), 0);

        dialog.form.SetLeft(1000);
        dialog.form.SetTop(2000);
        std::int16_t cancel = 0;
        dialog.form.onUnload(cancel);
        dialog.form.SetLeft(3000);
        dialog.form.SetTop(4000);
    });
    EXPECT_EQ(search.FindLeft, 1000);
    EXPECT_EQ(search.FindTop, 2000);
}

// 7000 is stored. Then 40000 overflows 16 bits, so FindPlaced drops to 0 and the next opening
// centres. -32768.6 rounds to -32769, also out of range, so the place is forgotten again.
TEST_F(FindDialog, PositionBeyondSixteenBitsIsForgottenAndTheNextOpeningCentres) {
    StartWithNote(u"abc");
    Open([&](MemoryFindDialog& dialog) { dialog.form.SetLeft(7000); });
    Open([&](MemoryFindDialog& dialog) { dialog.form.SetLeft(40000); });
    EXPECT_EQ(search.FindPlaced, 0);
    Open([&](MemoryFindDialog& dialog) {
        EXPECT_EQ(dialog.form.Left(), 5145);
        EXPECT_EQ(dialog.form.Top(), 4860);
        dialog.form.SetTop(-32768.6);
    });
    EXPECT_EQ(search.FindPlaced, 0);
}

// In topmost mode the main window leaves the band once on opening (false) and returns once on
// closing (true).
TEST_F(FindDialog, MainWindowLeavesTheTopmostBandExactlyWhileTheDialogIsOpen) {
    StartWithNote(u"abc");
    Open([&](MemoryFindDialog&) {
        EXPECT_FALSE(form.topmost);
        EXPECT_EQ(form.bandCalls, std::vector<bool>{false});
    });
    EXPECT_EQ(form.bandCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(form.topmost);

    // A separate fixture with topmost off shows that the dialog opens without any band call.
    MainWindowFixture plain;
    testsupport::MemoryFindDialogBuilder& plainBuilder = plain.findDialogs;
    plain.Start();
    plain.state.Global.AlwaysOnTop = 0;
    plain.form.bandCalls.clear();
    plain.feuille1.ShowFindDialog();
    EXPECT_EQ(plainBuilder.openings, 1);
    EXPECT_TRUE(plain.form.bandCalls.empty());
}

// With no FindText, FindAgain opens the dialog. Esc keeps "abc" but does not search, so the
// selection is still empty.
TEST_F(FindDialog, FindAgainOpensTheDialogOnlyWithoutASearchText) {
    StartWithNote(u"abcabc");
    builder.whileOpen = [](MemoryFindDialog& dialog) {
        dialog.Text1.Type(u"abc");
        dialog.PressEsc();
    };
    feuille1.FindAgain();
    EXPECT_EQ(builder.openings, 1);
    EXPECT_EQ(note.SelLength(), 0) << "Annuler searched";
    form.bandCalls.clear();

    // With "abc" stored, FindAgain steps directly without a dialog: 0..3, then 3, then not found.
    feuille1.FindAgain();
    EXPECT_EQ(note.SelStart(), 0);
    EXPECT_EQ(note.SelLength(), 3);
    feuille1.FindAgain();
    EXPECT_EQ(note.SelStart(), 3);
    feuille1.FindAgain();
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt, u"Impossible de trouver \"abc\"");
    EXPECT_EQ(builder.openings, 1);
    // The not-found message does not move the main window in or out of the topmost band.
    EXPECT_TRUE(form.bandCalls.empty()) << "the not-found message switched the topmost band";
}

// "ABC abc ABC" searched up from 11 with case respected: 8, then 0, skipping the lower-case "abc"
// at 4. No dialog opens because FindText is set.
TEST_F(FindDialog, FindAgainUsesTheStoredDirectionAndCase) {
    StartWithNote(u"ABC abc ABC");
    note.SetSelStart(11);
    search.FindText = u"ABC";
    search.FindDirection = 0;
    search.FindMatchCase = 1;
    feuille1.FindAgain();
    EXPECT_EQ(note.SelStart(), 8);
    feuille1.FindAgain();
    EXPECT_EQ(note.SelStart(), 0);
    EXPECT_EQ(builder.openings, 0);
}

}  // namespace
