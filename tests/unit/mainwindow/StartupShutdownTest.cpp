/*
 * Drives the main window's start and end through the fixture and checks what they leave behind:
 * the form's frame, caption and colours, the settings and note files, the messages and log lines,
 * and how often the program ends. Start reads the settings and the note from the memory file
 * system, and Quit runs the shutdown that writes them back. Several tests build a second fixture
 * from the first one's files to check what the next run reads. Failing reads and writes come from
 * the platform's unreadable and read-only sets, and the expected messages are listed in the order
 * the shutdown meets them.
 */
#include <gtest/gtest.h>

#include "support/MainWindowFixture.h"

namespace {

using platform::MessageStyle;
using platform::Rgb;

class StartupShutdown : public testing::Test, protected testsupport::MainWindowFixture {};

// With no settings file the window is centred; the numbers fit a work area of 15360 by 11520
// twips: (15360 - 6840) / 2 = 4260 and (11520 - 5190) / 2 = 3165.
TEST_F(StartupShutdown, FirstRunOpensCentredTopmostYellowAndSavesTheDefaults) {
    Start();
    EXPECT_EQ(form.Width(), 6840);
    EXPECT_EQ(form.Height(), 5190);
    EXPECT_EQ(form.Left(), 4260);
    EXPECT_EQ(form.Top(), 3165);
    EXPECT_TRUE(form.visible);
    // One band call, which puts the window in the topmost band.
    EXPECT_EQ(form.bandCalls, std::vector<bool>{true});
    EXPECT_EQ(form.Caption(), u"Papirel");
    EXPECT_EQ(platform.app.Title(), u"Papirel");
    EXPECT_EQ(note.BackColor(), (Rgb{255, 255, 0}));
    EXPECT_EQ(note.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(note.FontName(), u"Arial");
    EXPECT_EQ(note.FontSize(), 11);
    EXPECT_EQ(note.GetText(), u"");
    EXPECT_EQ(note.Tag(), u"");
    EXPECT_EQ(state.Search.FindDirection, 1);
    // The pointer shows the hourglass while start runs and is set back after.
    EXPECT_EQ(form.pointers,
              (std::vector{platform::MousePointer::Hourglass, platform::MousePointer::Default}));

    Quit();
    // The first run writes every default in this order, the topmost band as TJV=-1 and the yellow
    // background as colour number 14.
    EXPECT_EQ(File(kIniPath),
              "[fiche]\r\nFiche_Caption=Papirel\r\nFiche_top=3165\r\nFiche_Left=4260\r\n"
              "Fiche_width=6840\r\nFiche_Height=5190\r\nFiche_State=0\r\nC_Fond=14\r\n"
              "C_Texte=0\r\nC_Gras=0\r\nC_Ital=0\r\nC_Taille=11\r\nTJV=-1\r\nPolice=Arial\r\n");
    // An empty note that was never typed in gives no note file.
    EXPECT_FALSE(Has(kNotePath));
    EXPECT_EQ(platform.app.ends, 1);
    EXPECT_TRUE(platform.messages.shown.empty());
}

// A second run fed the first run's files writes the same bytes back, and the TJV=-1 it reads turns
// the band on again with one call.
TEST_F(StartupShutdown, SecondRunWritesBackTheVeryNumbersItRead) {
    Start();
    Quit();
    const std::string first = File(kIniPath);
    MainWindowFixture second;
    // Copies the whole file map so the second fixture starts from exactly what the first left.
    second.platform.files.files = platform.files.files;
    second.Start();
    second.Quit();
    EXPECT_EQ(second.File(kIniPath), first);
    EXPECT_TRUE(second.form.bandCalls == std::vector<bool>{true});
}

TEST_F(StartupShutdown, CaptionComesFromTheExecutableNameUnlessStored) {
    // A name in capitals still gives Papirel: first letter upper, the rest lower.
    platform.app.exeName = u"PAPIREL";
    Start();
    EXPECT_EQ(form.Caption(), u"Papirel");

    MainWindowFixture stored;
    stored.platform.app.exeName = u"papirel";
    // Section and key in another case than the program writes them are still found, and the stored
    // caption wins over the executable's name and becomes the application title too.
    stored.platform.files.files[kIniPath] = "[Fiche]\r\nfiche_caption=Mes notes\r\n";
    stored.Start();
    EXPECT_EQ(stored.form.Caption(), u"Mes notes");
    EXPECT_EQ(stored.platform.app.Title(), u"Mes notes");
}

TEST_F(StartupShutdown, ProgramInTheRootFolderGetsOneSeparator) {
    // With the program in the root, folder and file name join with one slash, not two.
    platform.app.path = u"/";
    Start();
    EXPECT_EQ(state.Global.NotePath, u"/papirel.txt");
    EXPECT_EQ(state.Global.IniPath, u"/papirel.ini");
}

// A name the system gives in bytes that are not UTF-8 names the files exactly, and the caption
// shows those bytes as replacement characters.
TEST_F(StartupShutdown, NamesThatAreNotUtf8NameTheFilesByteForByte) {
    const char16_t ff = 0xDCFF;  // the byte 0xFF, as a name that is not UTF-8 holds it
    platform.app.path = platform::Text(u"/opt/notes-") + ff;
    platform.app.exeName = platform::Text(u"carnet-") + ff;
    Start();
    EXPECT_EQ(state.Global.NotePath,
              platform::Text(u"/opt/notes-") + ff + u"/carnet-" + ff + u".txt");
    EXPECT_EQ(state.Global.IniPath,
              platform::Text(u"/opt/notes-") + ff + u"/carnet-" + ff + u".ini");
    // The caption capitalises the name and shows the lone 0xDCFF as U+FFFD, while both paths keep
    // it untouched.
    EXPECT_EQ(form.Caption(), u"Carnet-\uFFFD");
}

// Without its own name the program could only make one up: it says so and touches no file.
TEST_F(StartupShutdown, AnUnknownProgramNameTouchesNoFile) {
    // Two cases, one lacking the executable name and one lacking its folder; either one stops the
    // start.
    for (const auto& [path, exeName] :
         {std::pair<platform::Text, platform::Text>{u"/opt/notes", u""}, {u"", u"papirel"}}) {
        MainWindowFixture unnamed;
        unnamed.platform.app.path = path;
        unnamed.platform.app.exeName = exeName;
        unnamed.Start();
        EXPECT_EQ(unnamed.platform.app.ends, 1);
        // The program ends once without showing the window, after one message and one log line.
        EXPECT_FALSE(unnamed.form.visible);
        ASSERT_EQ(unnamed.platform.messages.shown.size(), 1U);
        EXPECT_EQ(unnamed.platform.messages.shown[0].prompt,
                  u"Le nom du fichier du programme n'a pu être lu : ni la note ni les réglages ne "
                  u"peuvent être trouvés.");
        EXPECT_EQ(unnamed.platform.log.lines.size(), 1U);
        // Losing the display afterwards, which elsewhere writes the text to a fallback file, still
        // writes nothing here.
        unnamed.feuille1.Form_DisplayLost();
        EXPECT_TRUE(unnamed.platform.files.files.empty()) << "no file made";
        EXPECT_TRUE(unnamed.platform.files.writes.empty()) << "no file written";
    }
}

// A stored top and left are used as they stand, with no centring; TJV=0 keeps the window out of
// the topmost band, so no band call is made.
TEST_F(StartupShutdown, StoredSettingsSkipTheFirstRunCentring) {
    platform.files.files[kIniPath] = "[fiche]\r\nFiche_top=100\r\nFiche_Left=200\r\nTJV=0\r\n";
    Start();
    EXPECT_EQ(form.Top(), 100);
    EXPECT_EQ(form.Left(), 200);
    EXPECT_TRUE(form.bandCalls.empty());
    EXPECT_TRUE(form.visible);
}

TEST_F(StartupShutdown, UntouchedNoteIsNotWrittenAgain) {
    platform.files.files[kNotePath] = "line one\r\nline two";
    Start();
    EXPECT_EQ(note.GetText(), u"line one\r\nline two");
    // Tag holds "False" while the loaded text is unchanged, and shutdown then writes nothing to
    // the note.
    EXPECT_EQ(note.Tag(), u"False");
    Quit();
    EXPECT_EQ(platform.files.writes[kNotePath], 0);
}

TEST_F(StartupShutdown, TypingAndDeletingStillCountsAsAChange) {
    platform.files.files[kNotePath] = "abc";
    Start();
    note.SetSelStart(3);
    note.Type(u"d");
    note.SetSelStart(3);
    note.SetSelLength(1);
    // Typing an empty string with one character selected deletes the d, so the text is back to
    // abc.
    note.Type(u"");
    EXPECT_EQ(note.Tag(), u"True");
    Quit();
    // The text equals what was read, yet the flag set by typing stays, so the note is written
    // once.
    EXPECT_EQ(platform.files.writes[kNotePath], 1);
    EXPECT_EQ(File(kNotePath), "abc");
}

TEST_F(StartupShutdown, TypedNoteIsCreatedAtTheEndWithNothingAppended) {
    Start();
    note.Type(u"Bonjour\r\nà tous");
    Quit();
    // No line end is added, and à is written as the single byte 0xE0, not as UTF-8.
    EXPECT_EQ(File(kNotePath), "Bonjour\r\n\xe0 tous");
}

TEST_F(StartupShutdown, EndingMinimisedRestoresFirstAndStoresStateOne) {
    Start();
    // Move takes left, top, width, height: 300 is the left and 450 the top, as the settings check
    // below shows.
    form.Move(300, 450, 9000, 6000);
    form.SetWindowState(1);
    Quit();
    // Shutdown restores the window before reading its frame, and keeps the state it had, 1, for
    // the settings.
    EXPECT_EQ(form.GetWindowState(), 0);
    EXPECT_EQ(feuille1.SavedWindowState(), 1);
    const std::string ini = File(kIniPath);
    EXPECT_NE(ini.find("Fiche_State=1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Fiche_top=450\r\nFiche_Left=300\r\nFiche_width=9000\r\n"),
              std::string::npos);

    // The next run reads Fiche_State=1 and opens minimised again.
    MainWindowFixture next;
    next.platform.files.files = platform.files.files;
    next.Start();
    EXPECT_EQ(next.form.GetWindowState(), 1);
}

TEST_F(StartupShutdown, EndingMaximisedKeepsTheMaximisedFrame) {
    Start();
    form.SetWindowState(2);
    // The frame while maximised, a little outside the screen, is stored as it is along with state
    // 2.
    form.Move(-60, -60, 15480, 11040);
    Quit();
    EXPECT_EQ(form.GetWindowState(), 2);
    const std::string ini = File(kIniPath);
    EXPECT_NE(ini.find("Fiche_top=-60\r\nFiche_Left=-60\r\nFiche_width=15480\r\n"
                       "Fiche_Height=11040\r\nFiche_State=2\r\n"),
              std::string::npos);
}

TEST_F(StartupShutdown, UnreadableNoteIsReportedAndStartUpGoesOn) {
    platform.files.files[kNotePath] = "secret";
    platform.files.unreadable.insert(kNotePath);
    Start();
    // The failed read shows one warning, titled with the executable name, and start goes on with
    // an empty note.
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    const auto& message = platform.messages.shown.front();
    EXPECT_EQ(message.prompt,
              u"Erreur lors de la tentative d'ouverture du fichier /opt/notes/papirel.txt.");
    EXPECT_EQ(message.style, MessageStyle::Warning);
    EXPECT_EQ(message.title, u"papirel");
    EXPECT_EQ(note.GetText(), u"");
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(state.Search.FindDirection, 1);
    // The log keeps the system's reason, which the message leaves out.
    EXPECT_EQ(platform.log.lines,
              std::vector<platform::Text>{
                  u"reading \"/opt/notes/papirel.txt\" failed: Permission denied (code 13)"});
}

TEST_F(StartupShutdown, UnwritableFolderReportsEverySettingThenTheNote) {
    platform.files.files[kNotePath] = "old";
    platform.files.files[kIniPath] = "[fiche]\r\nTJV=0\r\n";
    platform.files.readOnlyFolders.insert(u"/opt/notes");
    Start();
    note.Type(u"new ");
    Quit();

    const auto& shown = platform.messages.shown;
    // Thirteen settings fail one by one, each with its own message, then the note, then the word
    // about where the text went.
    ASSERT_EQ(shown.size(), 15u);
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(shown[i].prompt, u"Erreur pendant l'écriture du fichier INI");
        EXPECT_EQ(shown[i].style, MessageStyle::Warning);
        EXPECT_EQ(shown[i].title, u"papirel");
    }
    EXPECT_EQ(shown[13].prompt,
              u"Erreur lors de la tentative de fermeture du fichier /opt/notes/papirel.txt.");
    // The text goes where the user may always write, and the user is told where.
    EXPECT_EQ(shown[14].prompt,
              u"Le texte non enregistré a été placé dans le fichier "
              u"/home/marie/.local/state/papirel/papirel.txt.2026-12-13_14-30-05.");
    // The unsaved text is the note as edited: new typed at the start of old.
    EXPECT_EQ(File(u"/home/marie/.local/state/papirel/papirel.txt.2026-12-13_14-30-05"), "new old");
    // Each message leaves its reason in the log, in the same order.
    std::vector<platform::Text> expected(
        13, u"writing \"/opt/notes/papirel.ini\" failed: Permission denied (code 13)");
    expected.push_back(u"writing \"/opt/notes/papirel.txt\" failed: Permission denied (code 13)");
    // The recovery copy beside the note is tried and fails too before the user's folders are used.
    expected.push_back(
        u"writing \"/opt/notes/.papirel.txt.recovery\" failed: Permission denied (code 13)");
    EXPECT_EQ(platform.log.lines, expected);
    // Neither the note nor the settings file changes, and the note still counts as changed.
    EXPECT_EQ(File(kNotePath), "old");
    EXPECT_EQ(File(kIniPath), "[fiche]\r\nTJV=0\r\n");
    EXPECT_EQ(note.Tag(), u"True");
    EXPECT_EQ(platform.app.ends, 1);
}

// A leftover .papirel- file from a save cut short is removed only by a copy that finds no other
// copy running, only in its own folder, and not when it is marked as another's.
TEST_F(StartupShutdown, LeftOversOfAKilledSaveGoOnlyWhenThisRunHoldsTheFolder) {
    platform.files.files[u"/opt/notes/.papirel-a1B2c3"] = "moitié";
    platform.files.files[u"/opt/notes/.papirel-autre1"] = "d'un autre";
    platform.files.othersFiles.insert(u"/opt/notes/.papirel-autre1");
    platform.files.files[u"/opt/autres/.papirel-d4E5f6"] = "ailleurs";
    MainWindowFixture holder;
    holder.platform.instances.ShareClaimsWith(platform.instances);
    // Started first and sharing claims with this fixture, the holder makes this copy see another
    // one running, so the half-written file is kept.
    holder.Start();
    Start();
    EXPECT_TRUE(feuille1.AnotherCopyRuns());
    EXPECT_TRUE(Has(u"/opt/notes/.papirel-a1B2c3")) << "the running copy may be saving";
    holder.Quit();

    MainWindowFixture next;
    // The next run gets the same files and, running alone, removes the one leftover in its own
    // folder that is not another's.
    next.platform.files = platform.files;
    next.Start();
    EXPECT_FALSE(next.Has(u"/opt/notes/.papirel-a1B2c3"));
    EXPECT_TRUE(next.Has(u"/opt/notes/.papirel-autre1"));
    EXPECT_TRUE(next.Has(u"/opt/autres/.papirel-d4E5f6"));
}

// What each toolkit's window asks of the logic, whatever the toolkit: unloading runs once
// however often and by whatever it is asked, and the window never shows again.
TEST_F(StartupShutdown, UnloadingRunsOnceWhateverAsks) {
    // The first Form_QueryUnload, as at the end of a session, runs the shutdown; neither Quit nor
    // the second request runs it again, so there is one end and one note write.
    feuille1.Start();
    note.Type(u"x");
    EXPECT_FALSE(feuille1.Unloaded());
    feuille1.Form_QueryUnload();  // the end of the session
    Quit();
    feuille1.Form_QueryUnload();  // the close box
    EXPECT_TRUE(feuille1.Unloaded());
    EXPECT_EQ(platform.app.ends, 1);
    EXPECT_EQ(platform.files.writes[kNotePath], 1);
    EXPECT_EQ(File(kNotePath), "x");
}

// Start-up focuses the note; an old system's right click opens the program's own Edit menu, so
// there the box's standard context menu is turned off, and kept on later systems.
TEST_F(StartupShutdown, StartFocusesTheNoteAndPicksTheContextMenu) {
    // Each version packs the major number in the low byte and the minor in the next: 3.10 turns
    // the box's own menu off, while 3.50 and 6.1 keep it.
    const struct {
        std::uint32_t version;
        bool standardMenu;
    } cases[] = {{3 | (10 << 8), false}, {3 | (50 << 8), true}, {6 | (1 << 8), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // A fresh fixture each round, so the version is set before anything starts.
        MainWindowFixture run;
        run.platform.os.version = c.version;
        run.feuille1.Start();
        EXPECT_EQ(run.note.standardContextMenu, c.standardMenu);
        EXPECT_TRUE(run.note.HasFocus());
        EXPECT_TRUE(run.form.visible);
    }
}

// The first showing lays the controls out, and only the first.
TEST_F(StartupShutdown, TheFirstShowingLaysOutOnce) {
    feuille1.Start();
    // The width changes before the first showing, so the layout must follow the form as it then
    // is.
    ASSERT_TRUE(form.SetWidth(9000));
    feuille1.Form_Shown();
    const double laidOut = note.Width();
    EXPECT_EQ(laidOut, form.ScaleWidth());
    ASSERT_TRUE(form.SetWidth(12000));
    // A second showing at 12000 leaves the note at the width laid out at 9000.
    feuille1.Form_Shown();
    EXPECT_EQ(note.Width(), laidOut);
}

TEST_F(StartupShutdown, InitialiseEventPreparesTheCommonControlsOnce) {
    Start();
    // Start raises the initialise event once, and the common controls are prepared once on it.
    EXPECT_EQ(platform.os.initialisations, 1);
}

}  // namespace
