/*
 * Checks where the note's text goes when shutdown cannot write the note file: a recovery copy
 * beside the note, then a time-stamped file in the state folder, then one in the home folder;
 * otherwise the window stays open with the text. Begin loads a note, makes its folder read-only
 * and edits the text, so the settings file fails too in every test, and NoteMessages drops those
 * settings messages to leave the note's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/RecoveryRecord.h"
#include "support/KeyboardFixture.h"

namespace {

using platform::Text;

// The recovery copy beside the note, tried before the user's folders.
constexpr const char16_t* kCopyPath = u"/opt/notes/.papirel.txt.recovery";
constexpr const char16_t* kStateFolder = u"/home/marie/.local/state/papirel";
// The fallback name is the note's name with the time of the end added.
constexpr const char16_t* kInState =
    u"/home/marie/.local/state/papirel/papirel.txt.2026-12-13_14-30-05";
// The same name in the home folder, tried after the state folder.
constexpr const char16_t* kInHome = u"/home/marie/papirel.txt.2026-12-13_14-30-05";
constexpr const char16_t* kNoteError =
    u"Erreur lors de la tentative de fermeture du fichier /opt/notes/papirel.txt.";
// Shown when every place refused; the window then stays.
constexpr const char16_t* kNowhere =
    u"Le texte n'a pu être enregistré nulle part : la fenêtre reste ouverte pour que vous "
    u"puissiez le copier.";

Text PlacedIn(const Text& path) {
    return u"Le texte non enregistré a été placé dans le fichier " + path + u".";
}

// The note's folder takes nothing at the end (a read-only folder, a full disk): the text the
// note file lacks goes to the user's own folders, and the window stays only when it went nowhere.
class UnsavedTextTest : public testing::Test, protected testsupport::KeyboardFixture {
protected:
    // Each test starts it once its session is set up.
    void Begin() {
        // The folder turns read-only only after the note is loaded, so loading works and only
        // shutdown fails.
        platform.files.files[kIniPath] = "[fiche]\r\nTJV=0\r\n";
        Load("old");
        platform.files.readOnlyFolders.insert(u"/opt/notes");
        note.SetSelStart(3);
        // Inserted after old, giving old and new.
        note.SetSelText(u" and new");
    }
    // The prompts after the settings' own messages.
    std::vector<Text> NoteMessages() const {
        // Every settings key fails in the read-only folder too; those messages are dropped here to
        // leave the note's own.
        std::vector<Text> prompts;
        for (const auto& shown : platform.messages.shown) {
            if (shown.prompt != u"Erreur pendant l'écriture du fichier INI") {
                prompts.push_back(shown.prompt);
            }
        }
        return prompts;
    }
};

TEST_F(UnsavedTextTest, GoesToTheStateFolderAndTheUserIsToldWhere) {
    // The state folder does not exist yet, so shutdown must create it before writing there.
    platform.files.missingFolders.insert(kStateFolder);
    Begin();
    Quit();
    EXPECT_EQ(File(kInState), "old and new");
    EXPECT_TRUE(platform.files.directories.contains(kStateFolder));
    EXPECT_EQ(NoteMessages(), (std::vector<Text>{kNoteError, PlacedIn(kInState)}));
    EXPECT_EQ(File(kNotePath), "old");
    // The failed recovery copy leaves no file behind.
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_EQ(platform.app.ends, 1);
    EXPECT_EQ(platform.log.lines.back(),
              u"writing \"/opt/notes/.papirel.txt.recovery\" failed: Permission denied (code 13)");
}

TEST_F(UnsavedTextTest, FollowsXdgStateHomeAndKeepsTheNoteEncoding) {
    // A state home with a trailing slash still gives one separator before papirel.
    platform.environment.variables[u"XDG_STATE_HOME"] = u"/var/etat/";
    Begin();
    note.SetSelText(u" \u20AC");
    Quit();
    const Text kept = u"/var/etat/papirel/papirel.txt.2026-12-13_14-30-05";
    // The euro sign is written as the single byte 0x80, the byte the note file would hold for it.
    EXPECT_EQ(File(kept.c_str()), "old and new \x80");
    EXPECT_EQ(NoteMessages().back(), PlacedIn(kept));
}

TEST_F(UnsavedTextTest, TakesTheHomeFolderWhenTheStateFolderRefusesAndANewNameWhenTaken) {
    Begin();
    // Made read-only after Begin, so only this fallback fails.
    platform.files.readOnlyFolders.insert(kStateFolder);
    platform.files.files[kInHome] = "an earlier text";
    Quit();
    // The name taken by an earlier text gets -2 added, and the earlier file is left as it was.
    const Text kept = Text(kInHome) + u"-2";
    EXPECT_EQ(File(kInHome), "an earlier text");
    EXPECT_EQ(File(kept.c_str()), "old and new");
    EXPECT_EQ(NoteMessages(), (std::vector<Text>{kNoteError, PlacedIn(kept)}));
    EXPECT_EQ(platform.app.ends, 1);
}

TEST_F(UnsavedTextTest, ACopyBesideTheNoteNeedsNoWordAndNoFallback) {
    Begin();
    // The folder takes files again but the note file stays read-only, so the copy beside the note
    // is written.
    platform.files.readOnlyFolders.erase(u"/opt/notes");
    platform.files.readOnlyFiles.insert(kNotePath);
    Quit();
    // The copy holds a record around the text; SplitRecord takes the text back out.
    EXPECT_EQ(mainwindow::SplitRecord(File(kCopyPath)).text, "old and new");
    EXPECT_FALSE(Has(kInState));
    EXPECT_EQ(NoteMessages(), std::vector<Text>{kNoteError});
}

TEST_F(UnsavedTextTest, WrittenNowhereTheWindowStaysOnceWithTheTextAndTheSecondQuitEnds) {
    Begin();
    platform.files.readOnlyFolders.insert(kStateFolder);
    platform.files.readOnlyFolders.insert(u"/home/marie");
    Quit();
    EXPECT_EQ(NoteMessages(), (std::vector<Text>{kNoteError, kNowhere}));
    // With the text written nowhere the program does not end, and the window and its text remain.
    EXPECT_EQ(platform.app.ends, 0);
    EXPECT_TRUE(form.loaded);
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(note.GetText(), u"old and new");

    // A second quit ends the program though the text still goes nowhere, and the nowhere message
    // is not shown again.
    note.SetSelText(u"!");
    Quit();
    EXPECT_EQ(NoteMessages(), (std::vector<Text>{kNoteError, kNowhere, kNoteError}));
    EXPECT_EQ(platform.app.ends, 1);
    EXPECT_FALSE(form.loaded);
}

TEST_F(UnsavedTextTest, WrittenNowhereATerminationRequestStillEnds) {
    Begin();
    platform.files.readOnlyFolders.insert(kStateFolder);
    platform.files.readOnlyFolders.insert(u"/home/marie");
    // A termination by the system ends without keeping the window and without the nowhere message.
    feuille1.SystemEnds();
    Quit();
    EXPECT_EQ(NoteMessages(), std::vector<Text>{kNoteError});
    EXPECT_EQ(platform.app.ends, 1);
}

TEST_F(UnsavedTextTest, ARoomMadeBeforeTheSecondQuitTakesTheNote) {
    Begin();
    platform.files.readOnlyFolders.insert(kStateFolder);
    platform.files.readOnlyFolders.insert(u"/home/marie");
    Quit();
    // The note folder takes files again before the second quit, so the note itself is written and
    // no error is added.
    platform.files.readOnlyFolders.erase(u"/opt/notes");
    Quit();
    EXPECT_EQ(File(kNotePath), "old and new");
    EXPECT_EQ(NoteMessages(), (std::vector<Text>{kNoteError, kNowhere}));
    EXPECT_EQ(platform.app.ends, 1);
}

TEST_F(UnsavedTextTest, LosingTheDisplayPutsTheTextInTheFallbackWithoutAWord) {
    Begin();
    // Losing the display writes the text to the state folder and shows no message at all, not even
    // the settings' ones.
    feuille1.Form_DisplayLost();
    EXPECT_EQ(File(kInState), "old and new");
    EXPECT_TRUE(platform.messages.shown.empty());
}

}  // namespace
