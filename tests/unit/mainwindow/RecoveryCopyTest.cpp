/*
 * Exercises the recovery copy through KeyboardFixture. After a pause in typing, or at most every
 * kRecoveryLongestWait, a background writer puts the note's text and a record of the note file
 * into a hidden file beside the note, and a successful save removes it. At start, a copy left
 * behind is restored, set aside when bad, or kept beside the note when the note file changed
 * since. Time moves only through the fake clock, and background writes happen only when the
 * writer's pending work is run, so each test decides when a copy lands.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mainwindow/RecoveryCopy.h"
#include "mainwindow/RecoveryRecord.h"
#include "support/KeyboardFixture.h"

namespace {

using mainwindow::kRecoveryLongestWait;
using mainwindow::kRecoveryPause;
using platform::Text;

constexpr const char16_t* kCopyPath = u"/opt/notes/.papirel.txt.recovery";
constexpr const char16_t* kAsidePath = u"/opt/notes/.papirel.txt.recovery.damaged";

class RecoveryCopyTest : public testing::Test, protected testsupport::KeyboardFixture {
protected:
    // Replaces the selection as a keystroke would; after Load the caret is at 0, so typing "b"
    // into "a" gives "ba".
    void Type(const Text& text) { note.SetSelText(text); }
    // Lets time pass, then lets the background thread catch up.
    void Wait(std::int64_t milliseconds) {
        platform.clock.Advance(milliseconds);
        platform.writer.RunPending();
    }
    // The copy's text, without the record of the note file that follows it.
    std::string Copy() const { return mainwindow::SplitRecord(File(kCopyPath)).text; }
};

// RecoveryPathFor takes the separator as an argument, so both styles are checked: the name gets a
// leading dot and a .recovery suffix in the note's own folder.
TEST(RecoveryPath, IsAHiddenFileBesideTheNote) {
    EXPECT_EQ(mainwindow::RecoveryPathFor(u"/home/a/papirel.txt", u'/'),
              u"/home/a/.papirel.txt.recovery");
    EXPECT_EQ(mainwindow::RecoveryPathFor(u"C:\\PAPIREL.txt", u'\\'), u"C:\\.PAPIREL.txt.recovery");
}

// Each keystroke restarts the pause: two waits of kRecoveryPause - 1 write nothing, and one more
// millisecond after the last keystroke completes the pause and writes the whole text, never the
// note file.
TEST_F(RecoveryCopyTest, IsWrittenOnceTheTypingPausesAndLeavesTheNoteFileAlone) {
    Load("ancienne note");
    note.SetSelStart(13);
    Type(u" et plus");
    Wait(kRecoveryPause - 1);
    EXPECT_FALSE(Has(kCopyPath));
    Type(u" encore");  // the pause starts again
    Wait(kRecoveryPause - 1);
    EXPECT_FALSE(Has(kCopyPath));
    Wait(1);
    EXPECT_EQ(Copy(), "ancienne note et plus encore");
    EXPECT_EQ(File(kNotePath), "ancienne note");
    EXPECT_EQ(platform.files.writes[kNotePath], 0);
    EXPECT_TRUE(platform.messages.shown.empty());
}

// Keystrokes every kRecoveryPause / 2 never leave a full pause, so every copy here comes from the
// longest-wait rule; each write must fall within kRecoveryLongestWait of the one before, and four
// such spans must give at least three.
TEST_F(RecoveryCopyTest, ContinuousTypingIsCopiedAtLeastEveryLongestWait) {
    Start();
    std::int64_t lastCopy = 0;
    for (std::int64_t now = 0; now < 4 * kRecoveryLongestWait; now += kRecoveryPause / 2) {
        Type(u"a");
        const int before = platform.writer.writesDone;
        Wait(kRecoveryPause / 2);
        if (platform.writer.writesDone > before) {
            EXPECT_LE(platform.clock.Now() - lastCopy, kRecoveryLongestWait);
            lastCopy = platform.clock.Now();
        }
    }
    EXPECT_GE(platform.writer.writesDone, 3);
    EXPECT_GE(Copy().size(), 20u);
}

// Only a change arms the writer: loading, waiting four longest waits and quitting writes neither a
// copy nor the note.
TEST_F(RecoveryCopyTest, ALoadedNoteThatIsNotChangedIsNeverCopiedNorWritten) {
    Load("ancienne note");
    Wait(4 * kRecoveryLongestWait);
    Quit();
    EXPECT_EQ(platform.writer.writesDone, 0);
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_EQ(platform.files.writes[kNotePath], 0);
}

// The removal after F3 is checked only once Wait(0) has let the writer run its pending work
// without moving the clock; the second round shows Quit removing the copy too, with the writer
// finished exactly once.
TEST_F(RecoveryCopyTest, EverySuccessfulSaveRemovesTheCopy) {
    Load("a");
    Type(u"b");
    Wait(kRecoveryPause);
    ASSERT_TRUE(Has(kCopyPath));
    Press(commands::kKeyF3);
    Wait(0);
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_EQ(File(kNotePath), "ba");

    Type(u"c");
    Wait(kRecoveryPause);
    ASSERT_EQ(Copy(), "bca");
    Quit();
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_EQ(File(kNotePath), "bca");
    EXPECT_EQ(platform.writer.finishes, 1);
}

// Saving before the pause ends leaves nothing pending: no copy is written even after four longest
// waits.
TEST_F(RecoveryCopyTest, ASaveJustAfterTheChangeLeavesNoCopyBehind) {
    Load("a");
    Type(u"b");
    Press(commands::kKeyF3);
    Wait(4 * kRecoveryLongestWait);
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_EQ(platform.writer.writesDone, 0);
}

// With the note read-only the save at Quit fails, and the copy then holds "c" too although no
// pause followed it; a single warning names the note file.
TEST_F(RecoveryCopyTest, WhenTheNoteCannotBeWrittenTheCopyKeepsTheLatestText) {
    Load("a");
    platform.files.readOnlyFiles.insert(kNotePath);
    Type(u"b");
    Wait(kRecoveryPause);
    Type(u"c");  // no pause before the end
    Quit();
    EXPECT_EQ(Copy(), "bca");
    EXPECT_EQ(File(kNotePath), "a");
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative de fermeture du fichier /opt/notes/papirel.txt.");
}

// A failed copy write goes only to the log, with the system's error text and number; the user sees
// no message.
TEST_F(RecoveryCopyTest, ACopyThatCannotBeWrittenSaysNothingButTheLog) {
    Load("a");
    platform.files.fullFolders.insert(u"/opt/notes");
    Type(u"b");
    Wait(kRecoveryPause);
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_TRUE(platform.messages.shown.empty());
    EXPECT_EQ(platform.log.lines,
              std::vector<Text>{u"writing \"/opt/notes/.papirel.txt.recovery\" failed: No space "
                                u"left on device (code 28)"});
}

// Someone else's file or link in the copy's place is never the user's text, and the copy that
// follows replaces it, never writing through it.
TEST_F(RecoveryCopyTest, ACopyOfAnotherUserOrALinkIsSetAsideNotLoaded) {
    using platform::memory::MemoryFileSystem;
    // Member pointers pick each way the copy can be foreign, another owner or a link, with a fresh
    // fixture per run; the note's own text loads with Tag "False" and the planted bytes move
    // unchanged to the aside name.
    for (std::set<Text> MemoryFileSystem::*planted :
         {&MemoryFileSystem::othersFiles, &MemoryFileSystem::links}) {
        MainWindowFixture run;
        run.platform.files.files[kNotePath] = "ma note";
        run.platform.files.files[kCopyPath] = "plante";
        (run.platform.files.*planted).insert(kCopyPath);
        run.Start();
        EXPECT_EQ(run.note.GetText(), u"ma note");
        EXPECT_EQ(run.note.Tag(), u"False");
        EXPECT_EQ(run.File(kAsidePath), "plante");
        EXPECT_FALSE(run.Has(kCopyPath));
    }
}

// A copy found at start wins over the note file and sets Tag to "True"; only the next save writes
// the note file, with the copy's bytes, and then removes the copy.
TEST_F(RecoveryCopyTest, ACopyLeftBehindReplacesTheNoteTextUntilTheNextSave) {
    platform.files.files[kNotePath] = "ancienne note";
    platform.files.files[kCopyPath] =
        "note retrouv\xE9"
        "e";
    Start();
    EXPECT_EQ(note.GetText(), u"note retrouvée");
    EXPECT_EQ(note.Tag(), u"True");
    Wait(4 * kRecoveryLongestWait);
    EXPECT_EQ(File(kNotePath), "ancienne note");
    EXPECT_EQ(platform.files.writes[kNotePath], 0);

    Press(commands::kKeyF3);
    Wait(0);
    EXPECT_EQ(File(kNotePath),
              "note retrouv\xE9"
              "e");
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_TRUE(platform.messages.shown.empty());
}

// With no note file, a copy opening with the UTF-8 byte order mark is decoded as UTF-8, and Quit
// writes the note file with those same marked bytes.
TEST_F(RecoveryCopyTest, ACopyComesBackWithoutANoteFileAndIsWrittenInItsEncoding) {
    platform.files.files[kCopyPath] = "\xEF\xBB\xBFnote \xE2\x82\xAC";
    Start();
    EXPECT_EQ(note.GetText(), u"note €");
    Quit();
    EXPECT_EQ(File(kNotePath), "\xEF\xBB\xBFnote \xE2\x82\xAC");
    EXPECT_FALSE(Has(kCopyPath));
}

// An empty copy counts as bad (see the empty case below), so an emptied note is copied as the mark
// alone; the next run reads that as empty text with Tag "True" and writes an empty note file at
// Quit.
TEST_F(RecoveryCopyTest, AnEmptiedNoteIsCopiedAsTheBareMarkAndComesBackEmpty) {
    Load("a");
    note.SetText(u"");
    Wait(kRecoveryPause);
    EXPECT_EQ(Copy(), "\xEF\xBB\xBF");

    MainWindowFixture next;
    next.platform.files.files = platform.files.files;
    next.Start();
    EXPECT_EQ(next.note.GetText(), u"");
    EXPECT_EQ(next.note.Tag(), u"True");
    next.Quit();
    EXPECT_EQ(next.File(kNotePath), "");
}

// A claimedSize other than 0 makes the file system report that size for the copy instead of its
// real one.
struct BadCopyCase {
    const char* name;
    std::string bytes;
    bool unreadable;
    std::uint64_t claimedSize;
};

class BadCopies : public RecoveryCopyTest, public testing::WithParamInterface<BadCopyCase> {};

// Whatever makes a copy bad, it is renamed byte for byte to the aside name, the note file loads
// with Tag "False", no message is shown, and the last log line gives the reason, with its own
// wording for size alone.
TEST_P(BadCopies, AreSetAsideUntouchedAndTheNoteFileIsRead) {
    const BadCopyCase& bad = GetParam();
    platform.files.files[kCopyPath] = bad.bytes;
    if (bad.unreadable) {
        platform.files.unreadable.insert(kCopyPath);
    }
    if (bad.claimedSize != 0) {
        platform.files.claimedSizes[kCopyPath] = bad.claimedSize;
    }
    Load("ancienne note");
    EXPECT_EQ(note.GetText(), u"ancienne note");
    EXPECT_EQ(note.Tag(), u"False");
    EXPECT_FALSE(Has(kCopyPath));
    EXPECT_EQ(File(kAsidePath), bad.bytes);
    EXPECT_TRUE(platform.messages.shown.empty());
    ASSERT_FALSE(platform.log.lines.empty()) << "a copy set aside is logged";
    EXPECT_EQ(platform.log.lines.back(),
              Text(u"reading \"/opt/notes/.papirel.txt.recovery\" failed: ") +
                  (bad.claimedSize != 0
                       ? u"larger than the 256 MiB a note may hold: set aside"
                       : u"damaged, empty, unreadable or not the user's own: set aside"));
}

// Cases: no bytes, a mark followed by bytes that are not UTF-8, a read error, a record with no
// text before it, and a reported size one past kLargestRecoveryCopy.
INSTANTIATE_TEST_SUITE_P(
    RecoveryCopyTest, BadCopies,
    testing::Values(BadCopyCase{"empty", "", false, 0},
                    BadCopyCase{"markedUtf8ThatIsNot", "\xEF\xBB\xBFnot\xFF utf-8", false, 0},
                    BadCopyCase{"unreadable", "texte", true, 0},
                    BadCopyCase{"recordWithoutText", mainwindow::RecordBytes({}), false, 0},
                    BadCopyCase{"largerThanAnyNote", "texte", false,
                                mainwindow::kLargestRecoveryCopy + 1}),
    [](const testing::TestParamInfo<BadCopyCase>& info) { return info.param.name; });

// Aside names are tried in order, the plain one, then -2, -3 and so on; the first unused one, here
// -3, takes the copy and the earlier ones are left alone.
TEST_F(RecoveryCopyTest, ACopySetAsideTakesTheNextFreeName) {
    platform.files.files[kCopyPath] = "";
    platform.files.files[kAsidePath] = "earlier";
    platform.files.files[Text(kAsidePath) + u"-2"] = "earlier still";
    Start();
    EXPECT_EQ(File(kAsidePath), "earlier");
    EXPECT_EQ(File((Text(kAsidePath) + u"-2").c_str()), "earlier still");
    EXPECT_TRUE(Has((Text(kAsidePath) + u"-3").c_str()));
    EXPECT_FALSE(Has(kCopyPath));
}

// When the rename fails, the bad copy holds its path for the whole run: later typing writes no
// copy over it, and the save at Quit, made once the folder is writable again, leaves it in place.
TEST_F(RecoveryCopyTest, ABadCopyThatCannotBeSetAsideIsNeverOverwrittenNorRemoved) {
    platform.files.files[kCopyPath] = "";
    platform.files.readOnlyFolders.insert(u"/opt/notes");
    Load("a");
    Type(u"b");
    Wait(4 * kRecoveryLongestWait);
    platform.files.readOnlyFolders.clear();
    Quit();
    EXPECT_EQ(File(kNotePath), "ba");
    ASSERT_TRUE(Has(kCopyPath));
    EXPECT_EQ(Copy(), "");
    EXPECT_EQ(platform.log.lines,
              (std::vector<Text>{u"reading \"/opt/notes/.papirel.txt.recovery\" failed: damaged, "
                                 u"empty, unreadable or not the user's own: set aside",
                                 u"renaming \"/opt/notes/.papirel.txt.recovery\" failed: "
                                 u"Permission denied (code 13)"}))
        << "the run without a recovery copy says why in the log";
}

// Losing the display saves the note at once and gives up silently on settings it cannot write. The
// second run checks what is written: settings held by Form_Resize and RememberSettings, not the
// later left of 3000, and no rewrite of an unchanged note.
TEST_F(RecoveryCopyTest, LosingTheDisplaySavesTheHeldSettingsAndTheNoteWithoutAWord) {
    Load("a");
    Press(commands::kKeyF4);  // the next background colour
    const std::int16_t background = state.Global.BackColorIndex;
    Type(u"b");
    platform.files.readOnlyFiles.insert(kIniPath);
    feuille1.Form_DisplayLost();
    EXPECT_EQ(File(kNotePath), "ba");
    EXPECT_FALSE(Has(kIniPath));
    EXPECT_TRUE(platform.messages.shown.empty());

    MainWindowFixture writable;
    writable.platform.files.files[kNotePath] = "a";
    writable.Start();
    writable.form.SetLeft(1500);
    writable.feuille1.Form_Resize();
    writable.state.Global.BackColorIndex = background;
    writable.feuille1.RememberSettings();
    writable.form.SetLeft(3000);  // not held yet: a move that the display never reported
    writable.feuille1.Form_DisplayLost();
    const std::string ini = writable.File(kIniPath);
    EXPECT_NE(ini.find("Fiche_Left=1500\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("C_Fond=" + std::to_string(background) + "\r\n"), std::string::npos);
    EXPECT_EQ(writable.platform.files.writes[kNotePath], 0);
    EXPECT_EQ(writable.platform.app.ends, 0);
}

// When the note cannot be written as the display goes, the current text reaches the copy at once,
// without waiting for a pause.
TEST_F(RecoveryCopyTest, LosingTheDisplayWhenTheNoteCannotBeWrittenKeepsTheCopy) {
    Load("a");
    platform.files.readOnlyFiles.insert(kNotePath);
    Type(u"b");
    feuille1.Form_DisplayLost();
    EXPECT_EQ(Copy(), "ba");
    EXPECT_EQ(File(kNotePath), "a");
    EXPECT_TRUE(platform.messages.shown.empty());
}

// Both runs share instance claims, so the second sees the first and ends once without showing its
// form or touching any file, while the first is brought to the front and restored from minimised.
TEST_F(RecoveryCopyTest, ASecondCopyOfTheSameFolderRaisesTheFirstAndEndsWithoutTouchingFiles) {
    Load("a");
    Type(u"b");
    form.SetWindowState(static_cast<std::int16_t>(platform::WindowState::Minimized));

    MainWindowFixture second;
    second.platform.instances.ShareClaimsWith(platform.instances);
    second.platform.files.files = platform.files.files;
    second.Start();
    EXPECT_TRUE(second.feuille1.AnotherCopyRuns());
    EXPECT_EQ(second.platform.app.ends, 1);
    EXPECT_FALSE(second.form.visible);
    EXPECT_TRUE(second.platform.files.writes.empty());
    EXPECT_EQ(second.platform.files.files, platform.files.files);
    EXPECT_EQ(form.broughtToFront, 1);
    EXPECT_EQ(form.GetWindowState(), static_cast<std::int16_t>(platform::WindowState::Normal));
}

// Name under which a copy is kept when the note file changed after that copy was written: the
// note's name followed by a suffix.
constexpr const char16_t* kKeptPath = u"/opt/notes/papirel.txt.2026-12-13_14-30-05";
constexpr const char16_t* kNoteChanged =
    u"La note a changé depuis la dernière session : le texte qui n'y avait pas été enregistré ";

// The record holds the note file's stamp from the last read, then, after F3, the stamp from that
// write.
TEST_F(RecoveryCopyTest, ACopyRecordsTheNoteFileAsItWasLastReadOrWritten) {
    Load("a");
    const auto read = platform.files.Stamp(kNotePath);
    Type(u"b");
    Wait(kRecoveryPause);
    EXPECT_EQ(mainwindow::SplitRecord(File(kCopyPath)).record, mainwindow::NoteRecord{read});
    Press(commands::kKeyF3);
    const auto written = platform.files.Stamp(kNotePath);
    ASSERT_NE(written, read);
    Type(u"c");
    Wait(kRecoveryPause);
    EXPECT_EQ(mainwindow::SplitRecord(File(kCopyPath)).record, mainwindow::NoteRecord{written});
}

// A run typed over the note file as `before` (nothing: no file) and was killed; the next start
// finds the note file as `after`.
struct ChangedNoteCase {
    const char* name;
    std::optional<std::string> before;
    std::optional<std::string> after;
    // True when the next run should bring the copy's text back rather than keep it aside.
    bool restored;
};

class NoteChangedAfterACrash : public RecoveryCopyTest,
                               public testing::WithParamInterface<ChangedNoteCase> {};

// The first run types "tapé " over `before` and is left with its copy; the next gets `after`. A
// restored copy gives "tapé " plus the old text; otherwise the note file loads, the copy moves to
// kKeptPath, one message names it, and Quit adds no write to the note.
TEST_P(NoteChangedAfterACrash, KeepsBothOrRestoresTheCopy) {
    const ChangedNoteCase& c = GetParam();
    if (c.before) {
        platform.files.files[kNotePath] = *c.before;
    }
    Start();
    Type(u"tapé ");
    Wait(kRecoveryPause);
    MainWindowFixture next;
    next.platform.files = platform.files;
    if (c.after) {
        next.platform.files.files[kNotePath] = *c.after;
    } else {
        next.platform.files.files.erase(kNotePath);
    }
    next.Start();
    if (c.restored) {
        EXPECT_EQ(next.note.GetText(), u"tapé " + platform::Ascii(c.before.value_or("")));
        EXPECT_EQ(next.note.Tag(), u"True");
        EXPECT_TRUE(next.platform.messages.shown.empty());
        return;
    }
    EXPECT_EQ(next.note.GetText(), platform::Ascii(*c.after));
    EXPECT_EQ(next.note.Tag(), u"False");
    EXPECT_EQ(next.File(kKeptPath), "tap\xE9 " + c.before.value_or(""));
    EXPECT_FALSE(next.Has(kCopyPath));
    ASSERT_EQ(next.platform.messages.shown.size(), 1u);
    EXPECT_EQ(next.platform.messages.shown[0].prompt,
              Text(kNoteChanged) + u"a été placé dans le fichier " + kKeptPath + u".");
    next.Quit();
    EXPECT_EQ(next.File(kNotePath), *c.after);
    EXPECT_EQ(next.platform.files.writes[kNotePath], platform.files.writes[kNotePath]);
}

// sameSizeOtherBytes shows the check goes beyond size; removedSince restores because a note file
// that is gone counts as unchanged; createdSince keeps the copy aside because there was no file
// before.
INSTANTIATE_TEST_SUITE_P(
    RecoveryCopyTest, NoteChangedAfterACrash,
    testing::Values(ChangedNoteCase{"untouched", "note", "note", true},
                    ChangedNoteCase{"editedElsewhere", "note", "note revue ailleurs", false},
                    ChangedNoteCase{"sameSizeOtherBytes", "note", "NOTE", false},
                    ChangedNoteCase{"createdSince", std::nullopt, "nouvelle", false},
                    ChangedNoteCase{"removedSince", "note", std::nullopt, true}),
    [](const testing::TestParamInfo<ChangedNoteCase>& info) { return info.param.name; });

// When the folder cannot take the kept file, the copy stays at its own path and the message names
// that path; later typing, once the folder is writable, never overwrites it.
TEST_F(RecoveryCopyTest, AnOlderCopyThatCannotBeKeptBesideStaysUntouchedAndIsNamed) {
    Load("note");
    Type(u"x");
    Wait(kRecoveryPause);
    MainWindowFixture next;
    next.platform.files = platform.files;
    next.platform.files.files[kNotePath] = "autre";
    next.platform.files.readOnlyFolders.insert(u"/opt/notes");
    const std::string copy = next.File(kCopyPath);
    next.Start();
    EXPECT_EQ(next.note.GetText(), u"autre");
    ASSERT_EQ(next.platform.messages.shown.size(), 1u);
    EXPECT_EQ(next.platform.messages.shown[0].prompt,
              Text(kNoteChanged) + u"est resté dans le fichier " + kCopyPath + u".");
    next.platform.files.readOnlyFolders.clear();
    next.note.SetSelText(u"y");
    next.platform.clock.Advance(4 * kRecoveryLongestWait);
    next.platform.writer.RunPending();
    EXPECT_EQ(next.File(kCopyPath), copy);
}

}  // namespace
