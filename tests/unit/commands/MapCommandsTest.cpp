/*
 * Tests the remaining mapped commands through KeyboardFixture, whose memory platform records
 * message boxes, shell calls, file writes, the clipboard and the window's topmost-band calls. F1
 * shows the help text kHelp in an OK-only box without a title, Ctrl+F2 opens a help file beside
 * the program or says why it cannot, F2 inserts the formatted date, F3 saves only a changed note,
 * Ctrl+Shift+F4 empties the clipboard and F12 complements the always-on-top mode. The help and
 * mode tests also check that the window leaves the topmost band while a dialog is open and comes
 * back afterwards.
 */
#include <gtest/gtest.h>

#include "support/KeyboardFixture.h"

namespace {

using namespace commands;
using platform::MessageStyle;
using platform::Text;

class MapCommands : public testing::Test, protected testsupport::KeyboardFixture {};

// The help must match character for character, including the space ending the F11 line and the
// five spaces after the last line break.
const Text kHelp =
    u"F1 Affiche Aide.\r\n"
    u"Maj + F1 fin de ligne au format HTML.\r\n"
    u"Ctrl + F1 annule dernière opération 'Maj + F1'.\r\n"
    u"F2 Insère la date à la position du curseur.\r\n"
    u"Ctrl + F2 Ouvre l'éditeur BBcode.\r\n"
    u"F3 Sauvegarde de sécurité du texte.\r\n"
    u"Maj + F3 Chercher une expression.\r\n"
    u"Ctrl + F3 Poursuivre la recherche.\r\n"
    u"Ctrl + F4 Coller texte.\r\n"
    u"Ctrl + Maj + F4 Vider le presse-papier.\r\n"
    u"F4 Change la couleur du fond.\r\n"
    u"F5 Change la couleur du texte.\r\n"
    u"Ctrl + F5 Sélectionner tout.\r\n"
    u"F6 Caractères gras/non gras.\r\n"
    u"F7 Caractères italiques/non italiques.\r\n"
    u"F8 Caractères plus petits.\r\n"
    u"F9 Caractères plus grands.\r\n"
    u"F11 Change la police de caractères. \r\n"
    u"F12 Fenêtre normale/toujours visible.\r\n"
    u"\r\n"
    u"© Les Ateliers Papirel - septembre 2013\r\n"
    u"     ";

TEST_F(MapCommands, HelpShowsEveryCommandLineByLineWithoutATitleOfItsOwn) {
    Start();
    Press(kKeyF1);
    Press(kKeyF1);
    // Pressing twice checks that the second showing is identical to the first.
    ASSERT_EQ(platform.messages.shown.size(), 2u);
    for (const auto& shown : platform.messages.shown) {
        ASSERT_EQ(shown.prompt.size(), kHelp.size());
        for (std::size_t i = 0; i < kHelp.size(); ++i) {
            // Compared one character at a time so a failure names the first position that differs.
            ASSERT_EQ(shown.prompt[i], kHelp[i]) << "at character " << i;
        }
        EXPECT_EQ(shown.style, MessageStyle::OkOnly);
        EXPECT_EQ(shown.title, std::nullopt);
    }
}

TEST_F(MapCommands, HelpTakesTheWindowOutOfTheTopmostBandWhileItIsOpen) {
    Start();
    bool topmostWhileOpen = true;
    platform.messages.whileOpen = [&](const auto&) { topmostWhileOpen = form.topmost; };
    Press(kKeyF1);
    EXPECT_FALSE(topmostWhileOpen);
    // In the band at start, out while the help is open, back in after it.
    EXPECT_EQ(form.bandCalls, (std::vector<bool>{true, false, true}));

    form.bandCalls.clear();
    state.Global.AlwaysOnTop = 0;
    Press(kKeyF1);
    EXPECT_TRUE(form.bandCalls.empty());
}

// present puts a file at expectedPath, shellResult is what the shell call returns, and the message
// is the one shown, if any.
struct CompanionCase {
    const char* name;
    Text folder;
    bool present;
    int shellResult;
    Text expectedPath;
    Text expectedMessage;  // empty: none
    friend void PrintTo(const CompanionCase& c, std::ostream* os) { *os << c.name; }
};

class CompanionFile : public testing::TestWithParam<CompanionCase>,
                      protected testsupport::KeyboardFixture {};

TEST_P(CompanionFile, OpensTheFileBesideTheProgramOrSaysWhyNot) {
    const CompanionCase& c = GetParam();
    platform.app.path = c.folder;
    platform.os.shellResult = c.shellResult;
    if (c.present) {
        platform.files.files[c.expectedPath] = "aide";
    }
    Start();
    Press(kKeyF2, kCtrl);

    // The shell is not called for a missing file, whatever it would return.
    if (c.present) {
        ASSERT_EQ(platform.os.shellCalls.size(), 1u);
        EXPECT_EQ(platform.os.shellCalls[0].operation, u"Open");
        EXPECT_EQ(platform.os.shellCalls[0].file, c.expectedPath);
        EXPECT_EQ(platform.os.shellCalls[0].showMode, 1);
    } else {
        EXPECT_TRUE(platform.os.shellCalls.empty());
    }
    if (c.expectedMessage.empty()) {
        EXPECT_TRUE(platform.messages.shown.empty());
    } else {
        ASSERT_EQ(platform.messages.shown.size(), 1u);
        EXPECT_EQ(platform.messages.shown[0].prompt, c.expectedMessage);
        EXPECT_EQ(platform.messages.shown[0].style, MessageStyle::OkOnly);
        EXPECT_EQ(platform.messages.shown[0].title, std::nullopt);
    }
    EXPECT_EQ(note.GetText(), u"");  // no date either
    // No band call is made around this message, unlike the help box.
    EXPECT_EQ(form.bandCalls, std::vector<bool>{true});
}

// Shell results above 32 count as success, 32 and 0 as failure; in the root folder the path gets a
// single slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompanionFile,
    testing::Values(
        CompanionCase{"Missing", u"/opt/notes", false, 42, u"/opt/notes/Tagorel.chm",
                      u"Le fichier /opt/notes/Tagorel.chm est introuvable."},
        CompanionCase{"MissingInTheRootFolder", u"/", false, 42, u"/Tagorel.chm",
                      u"Le fichier /Tagorel.chm est introuvable."},
        CompanionCase{"Opened", u"/opt/notes", true, 33, u"/opt/notes/Tagorel.chm", u""},
        CompanionCase{"OpenedFromTheRootFolder", u"/", true, 42, u"/Tagorel.chm", u""},
        CompanionCase{"ShellFailsAt32", u"/opt/notes", true, 32, u"/opt/notes/Tagorel.chm",
                      u"Impossible de lancer /opt/notes/Tagorel.chm."},
        CompanionCase{"ShellFailsAt0", u"/opt/notes", true, 0, u"/opt/notes/Tagorel.chm",
                      u"Impossible de lancer /opt/notes/Tagorel.chm."}),
    [](const auto& info) { return info.param.name; });

// today holds day, month and year in that order.
struct DateCase {
    platform::Date today;
    Text separator;
    Text expected;
    friend void PrintTo(const DateCase& c, std::ostream* os) {
        *os << platform::ToAscii(c.expected);
    }
};

class DateInsertion : public testing::TestWithParam<DateCase>,
                      protected testsupport::KeyboardFixture {};

TEST_P(DateInsertion, ReplacesTheSelectionAndMarksTheNote) {
    platform.os.today = GetParam().today;
    platform.os.dateSeparator = GetParam().separator;
    Load("Le XX.");
    // The selection covers XX, which the date replaces.
    note.SetSelStart(3);
    note.SetSelLength(2);
    Press(kKeyF2);
    EXPECT_EQ(note.GetText(), u"Le " + GetParam().expected + u".");
    EXPECT_EQ(note.Tag(), u"True");
}

// Day and month get two digits and the year four, joined by the system separator, so year 999
// gives 0999.
INSTANTIATE_TEST_SUITE_P(Dates, DateInsertion,
                         testing::Values(DateCase{{5, 3, 2026}, u"/", u"05/03/2026"},
                                         DateCase{{31, 12, 999}, u"-", u"31-12-0999"},
                                         DateCase{{14, 7, 2013}, u".", u"14.07.2013"}));

TEST_F(MapCommands, DateGoesInAtTheCaretWhenNothingIsSelected) {
    platform.os.today = {1, 2, 2027};
    Start();
    Press(kKeyF2);
    // The fixture's default separator is a slash.
    EXPECT_EQ(note.GetText(), u"01/02/2027");
    EXPECT_EQ(note.Tag(), u"True");
}

TEST_F(MapCommands, SaveWritesTheNoteOnlyWhenItWasChanged) {
    Load("avant");
    Press(kKeyF3);
    // An unchanged note is not written by F3.
    EXPECT_EQ(platform.files.writes[kNotePath], 0);

    note.Type(u"x");
    Press(kKeyF3);
    Press(kKeyF3);
    // Saving clears the mark, so the second F3 writes nothing.
    EXPECT_EQ(platform.files.writes[kNotePath], 1);
    EXPECT_EQ(File(kNotePath), "xavant");
    EXPECT_EQ(note.Tag(), u"False");
}

TEST_F(MapCommands, CtrlShiftF4EmptiesTheClipboardWhateverItHolds) {
    Start();
    platform.clipboard.SetText(u"texte");
    Press(kKeyF4, kCtrl | kShift);
    EXPECT_FALSE(platform.clipboard.HasText());

    // A picture is cleared as well, and the note is left untouched.
    platform.clipboard.SetPicture();
    Press(kKeyF4, kCtrl | kShift);
    EXPECT_FALSE(platform.clipboard.picture);
    EXPECT_EQ(note.GetText(), u"");
}

TEST_F(MapCommands, F12SwitchesTheModeByComplementAndTheExitSavesIt) {
    Start();
    // From the default -1, ~(-1) is 0 and turns the mode off; ~0 is -1 and turns it back on.
    Press(kKeyF12);
    EXPECT_EQ(state.Global.AlwaysOnTop, 0);
    EXPECT_FALSE(form.topmost);
    Press(kKeyF12);
    EXPECT_EQ(state.Global.AlwaysOnTop, -1);
    EXPECT_EQ(form.bandCalls, (std::vector<bool>{true, false, true}));

    // A third press leaves 0, which Quit saves as TJV=0.
    Press(kKeyF12);
    Quit();
    EXPECT_NE(File(kIniPath).find("\r\nTJV=0\r\n"), std::string::npos);
}

TEST_F(MapCommands, F12OnAHandEditedOneStaysTopmost) {
    // From a hand-edited 1, ~1 is -2 and ~(-2) is 1, both non-zero, so every band call keeps the
    // window topmost.
    platform.files.files[kIniPath] = "[fiche]\r\nTJV=1\r\n";
    Start();
    Press(kKeyF12);
    EXPECT_EQ(state.Global.AlwaysOnTop, -2);
    EXPECT_TRUE(form.topmost);
    Press(kKeyF12);
    EXPECT_EQ(state.Global.AlwaysOnTop, 1);
    EXPECT_EQ(form.bandCalls, (std::vector<bool>{true, true, true}));
}

}  // namespace
