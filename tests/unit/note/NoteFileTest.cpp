/*
 * Drives the note file through the main window fixture and the in-memory platform. Start reads the
 * note, typing changes it, and Quit or WriteNoteFile writes it back. Each test then checks the
 * stored bytes, the changed flag kept in the note box's Tag, the messages shown and the log lines.
 * Parameterised suites plant a stored encoding, a disk fault or another program's edit before or
 * during the run. The remaining tests cover unreadable, oversized and memory-exhausting files, a
 * failed write that is then retried, and FileExists, with messages compared as exact French text.
 */
#include <gtest/gtest.h>

#include "support/MainWindowFixture.h"

namespace {

class NoteFileTest : public testing::Test, protected testsupport::MainWindowFixture {
protected:
    // Gives direct access to the NoteFile owned by the window under test, so ReadNoteFile and
    // WriteNoteFile can be called on paths other than the start-up note.
    note::NoteFile& notes() { return feuille1.Notes(); }
};

// The expected file equals the input, so no byte value, lone CR, lone LF or CR pair may be altered
// on the way through decoding and encoding.
TEST_F(NoteFileTest, EveryByteValueComesBackByteForByte) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    all += "\r\rlone\nfeeds\r\n";
    platform.files.files[kNotePath] = all;
    Start();
    // Inserting x at the start and then replacing it with nothing leaves the text as read but
    // marks the note changed, so Quit must really write it.
    note.SetSelStart(0);
    note.Type(u"x");
    note.SetSelStart(0);
    note.SetSelLength(1);
    note.Type(u"");
    Quit();
    EXPECT_EQ(File(kNotePath), all);
}

// stored is the file before start-up, where empty means no file at all; typed is appended at the
// end of the note; expected is the whole file after Quit.
struct EncodingCase {
    const char* name;
    std::string stored;
    platform::Text typed;
    std::string expected;
};

class NoteEncodingTest : public testing::TestWithParam<EncodingCase>,
                         protected testsupport::MainWindowFixture {};

TEST_P(NoteEncodingTest, NoteIsWrittenBackInTheEncodingItWasReadIn) {
    // An empty stored form plants no file, so the note starts empty and the encoding is chosen
    // from the typed text alone.
    if (!GetParam().stored.empty()) {
        platform.files.files[kNotePath] = GetParam().stored;
    }
    Start();
    // Typing at the end appends, so expected is the stored bytes followed by the typed text in
    // whatever encoding the file ends up in.
    note.SetSelStart(note.TextLength());
    note.Type(GetParam().typed);
    Quit();
    EXPECT_EQ(File(kNotePath), GetParam().expected);
}

// The two cases that start with no file or plain letters differ in one way: a typed character the
// code page holds keeps the code page, while one it lacks turns the whole file into UTF-8 with a
// byte order mark, so the earlier text is rewritten too.
INSTANTIATE_TEST_SUITE_P(
    Encodings, NoteEncodingTest,
    testing::Values(EncodingCase{"Windows1252", "caf\xe9", u"!", "caf\xe9!"},
                    EncodingCase{"Utf8WithBom",
                                 "\xef\xbb\xbf"
                                 "caf\xc3\xa9",
                                 u"!",
                                 "\xef\xbb\xbf"
                                 "caf\xc3\xa9!"},
                    EncodingCase{"Utf8WithoutBom", "caf\xc3\xa9", u"\u20ac",
                                 "caf\xc3\xa9\xe2\x82\xac"},
                    EncodingCase{"EuroFitsTheCodePage", "", u"5 \u20ac", "5 \x80"},
                    EncodingCase{"CharacterOutsideTheCodePageSwitchesToUtf8", "abc", u"\u0416",
                                 "\xef\xbb\xbf"
                                 "abc\xd0\x96"}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler runs the window's own change routine and records the Tag right after it. One
// recorded True and a final False show that the change event fires once during the read, and that
// ReadNoteFile clears the flag after that event, not before it.
TEST_F(NoteFileTest, ReadSetsTheFlagToFalseAfterTheChangeEvent) {
    platform.files.files[u"/tmp/n.txt"] = "hello";
    std::vector<platform::Text> tags;
    note.onChange = [&] {
        feuille1.Texte1_Change();
        tags.push_back(note.Tag());
    };
    notes().ReadNoteFile(u"/tmp/n.txt");
    EXPECT_EQ(tags, std::vector<platform::Text>{u"True"});
    EXPECT_EQ(note.Tag(), u"False");
}

// A read-only file makes the write fail. The old bytes stay, the Tag stays True so the change is
// not lost, one warning names the file, and the pointer returns to Default. Once the fault is
// cleared, a second write succeeds and clears the flag, so a failure leaves nothing behind that
// blocks a retry.
TEST_F(NoteFileTest, FailedWriteKeepsTheOldFileAndTheFlag) {
    platform.files.files[u"/tmp/n.txt"] = "old";
    notes().ReadNoteFile(u"/tmp/n.txt");
    platform.files.readOnlyFiles.insert(u"/tmp/n.txt");
    // Selecting the whole text before typing replaces it, so the successful write must leave
    // exactly new.
    note.SetSelLength(note.TextLength());
    note.Type(u"new");
    notes().WriteNoteFile(u"/tmp/n.txt");
    EXPECT_EQ(platform.files.files[u"/tmp/n.txt"], "old");
    EXPECT_EQ(note.Tag(), u"True");
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative de fermeture du fichier /tmp/n.txt.");
    EXPECT_EQ(platform.screen.pointers.back(), platform::MousePointer::Default);

    platform.files.readOnlyFiles.clear();
    notes().WriteNoteFile(u"/tmp/n.txt");
    EXPECT_EQ(platform.files.files[u"/tmp/n.txt"], "new");
    EXPECT_EQ(note.Tag(), u"False");
}

// How a write can fail, planted in the in-memory disk, and the log line it must leave.
struct WriteFault {
    const char* name;
    // Runs on the in-memory disk after the read and before the write, so only the write meets the
    // fault.
    std::function<void(platform::memory::MemoryFileSystem&)> plant;
    platform::Text logged;
};

class NoteWriteFaultTest : public testing::TestWithParam<WriteFault>,
                           protected testsupport::MainWindowFixture {};

// The user reads the same French message whatever the cause; the log tells the causes apart,
// naming the file and never the note's text.
TEST_P(NoteWriteFaultTest, TheLogKeepsTheReasonBehindTheSameMessage) {
    platform.files.files[u"/srv/notes/n.txt"] = "old";
    feuille1.Notes().ReadNoteFile(u"/srv/notes/n.txt");
    GetParam().plant(platform.files);
    note.Type(u"texte secret");
    // The typed words must not appear in the log; the expected line names only the path and the
    // reason.
    feuille1.Notes().WriteNoteFile(u"/srv/notes/n.txt");

    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative de fermeture du fichier /srv/notes/n.txt.");
    EXPECT_EQ(platform.messages.shown[0].style, platform::MessageStyle::Warning);
    EXPECT_EQ(platform.log.lines, std::vector<platform::Text>{GetParam().logged});
    // The in-memory disk records no write to the path, so the failed attempt reached no file.
    EXPECT_FALSE(platform.files.writes.contains(u"/srv/notes/n.txt"));

    // The quiet variant meets the same fault: it shows no second message, but it adds a second log
    // line.
    feuille1.Notes().WriteNoteFileQuietly(u"/srv/notes/n.txt");
    EXPECT_EQ(platform.messages.shown.size(), 1u) << "the quiet write shows nothing";
    EXPECT_EQ(platform.log.lines.size(), 2u) << "but logs its failure all the same";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NoteWriteFaultTest,
    testing::Values(
        WriteFault{"ReadOnlyFile",
                   [](auto& files) { files.readOnlyFiles.insert(u"/srv/notes/n.txt"); },
                   u"writing \"/srv/notes/n.txt\" failed: Permission denied (code 13)"},
        WriteFault{"ReadOnlyFolder",
                   [](auto& files) { files.readOnlyFolders.insert(u"/srv/notes"); },
                   u"writing \"/srv/notes/n.txt\" failed: Permission denied (code 13)"},
        WriteFault{"FullDisk", [](auto& files) { files.fullFolders.insert(u"/srv/notes"); },
                   u"writing \"/srv/notes/n.txt\" failed: No space left on device (code 28)"},
        WriteFault{"ReadOnlyMount", [](auto& files) { files.readOnlyMounts.insert(u"/srv/notes"); },
                   u"writing \"/srv/notes/n.txt\" failed: Read-only file system (code 30)"},
        WriteFault{"FolderThatCannotBeMade",
                   [](auto& files) {
                       // With the file gone and its folder missing under a read-only parent, the
                       // write fails while creating the folder. The log line then names the
                       // folder, with a trailing separator, rather than the file.
                       files.files.erase(u"/srv/notes/n.txt");
                       files.missingFolders.insert(u"/srv/notes");
                       files.readOnlyFolders.insert(u"/srv");
                   },
                   u"creating the folder \"/srv/notes/\" failed: Permission denied (code 13)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteFileTest, AFailedReadLogsItsReasonBehindTheSameMessage) {
    platform.files.files[u"/tmp/n.txt"] = "secret";
    platform.files.unreadable.insert(u"/tmp/n.txt");
    notes().ReadNoteFile(u"/tmp/n.txt");
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative d'ouverture du fichier /tmp/n.txt.");
    EXPECT_EQ(
        platform.log.lines,
        std::vector<platform::Text>{u"reading \"/tmp/n.txt\" failed: Permission denied (code 13)"});
}

TEST_F(NoteFileTest, ASuccessfulWriteLogsNothing) {
    note.Type(u"texte");
    notes().WriteNoteFile(u"/tmp/n.txt");
    EXPECT_TRUE(platform.log.lines.empty());
    EXPECT_TRUE(platform.messages.shown.empty());
}

// FileExists answers -1 for yes and 0 for no. A name starting with a dot, a folder, a missing path
// and the empty path all answer 0.
TEST_F(NoteFileTest, FileExistsFindsOnlyOrdinaryFiles) {
    platform.files.files[u"/opt/notes/a.txt"] = "";
    platform.files.files[u"/opt/notes/.hidden"] = "";
    platform.files.directories.insert(u"/opt/notes/folder");
    auto& files = platform.files;
    EXPECT_EQ(note::FileExists(files, u"/opt/notes/a.txt"), -1);
    EXPECT_EQ(note::FileExists(files, u"/opt/notes/.hidden"), 0);
    EXPECT_EQ(note::FileExists(files, u"/opt/notes/folder"), 0);
    EXPECT_EQ(note::FileExists(files, u"/missing/a.txt"), 0);
    EXPECT_EQ(note::FileExists(files, u""), 0);
}

// The name another program's version is kept under is the note path followed by a fixed stamp.
constexpr const char16_t* kTheirsPath = u"/opt/notes/papirel.txt.2026-12-13_14-30-05";
constexpr const char16_t* kTheirsKept =
    u"La note a été modifiée par un autre programme : sa version a été placée dans le fichier "
    u"/opt/notes/papirel.txt.2026-12-13_14-30-05.";

// What another program does to the note file while this one runs, and whether that version is
// kept beside ours.
struct OtherProgramCase {
    const char* name;
    // atStart is the file before start-up and meanwhile is what it holds just before the write;
    // nullopt means no file at that moment, and kept says whether meanwhile must be saved beside
    // ours.
    std::optional<std::string> atStart;
    std::optional<std::string> meanwhile;
    bool kept;
};

class OtherProgramTest : public testing::TestWithParam<OtherProgramCase>,
                         protected testsupport::MainWindowFixture {};

TEST_P(OtherProgramTest, ItsVersionIsKeptBesideOursAndTheUserToldOnce) {
    const OtherProgramCase& c = GetParam();
    if (c.atStart) {
        platform.files.files[kNotePath] = *c.atStart;
    }
    Start();
    // The other program acts after Start has read the note and before our write.
    if (c.meanwhile) {
        platform.files.files[kNotePath] = *c.meanwhile;
    } else {
        platform.files.files.erase(kNotePath);
    }
    note.SetSelStart(0);
    note.Type(u"mien ");
    feuille1.Notes().WriteNoteFile(kNotePath);
    // Our write always leaves our typed text in front of what was read at start-up, whatever the
    // other program left.
    EXPECT_EQ(File(kNotePath), "mien " + c.atStart.value_or(""));
    EXPECT_EQ(note.Tag(), u"False");
    if (!c.kept) {
        EXPECT_TRUE(platform.messages.shown.empty());
        EXPECT_FALSE(Has(kTheirsPath));
        return;
    }
    EXPECT_EQ(File(kTheirsPath), *c.meanwhile);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt, kTheirsKept);

    // The second write follows our own, so it must not be taken for another program's: no second
    // message, and the file carries both insertions.
    note.Type(u"encore ");
    Quit();
    EXPECT_EQ(platform.messages.shown.size(), 1u) << "our own write is no other program's";
    EXPECT_EQ(File(kNotePath), "mien encore " + c.atStart.value_or(""));
}

// The sameSize case makes a same-length rewrite count as a change, so detection cannot rest on
// size alone. A file made while running is kept even though none existed at start, and a removed
// file leaves nothing to keep.
INSTANTIATE_TEST_SUITE_P(
    NoteFile, OtherProgramTest,
    testing::Values(OtherProgramCase{"untouched", "note", "note", false},
                    OtherProgramCase{"rewritten", "note", "note d'un autre", true},
                    OtherProgramCase{"sameSize", "note", "NOTE", true},
                    OtherProgramCase{"madeWhileRunning", std::nullopt, "nouvelle", true},
                    OtherProgramCase{"removedWhileRunning", "note", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The note file could not be read at start-up (a write-only file): the text typed since never
// replaces it; it stays in the recovery copy.
TEST_F(NoteFileTest, ANoteNeverReadIsNeverReplaced) {
    // The note was never read, so Quit refuses to replace it and shows the closing message. No
    // copy is placed beside it, and a recovery file exists instead.
    platform.files.files[kNotePath] = "jamais lu";
    platform.files.unreadable.insert(kNotePath);
    Start();
    note.Type(u"par-dessus");
    Quit();
    EXPECT_EQ(File(kNotePath), "jamais lu");
    EXPECT_FALSE(Has(kTheirsPath));
    ASSERT_EQ(platform.messages.shown.size(), 2u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative d'ouverture du fichier /opt/notes/papirel.txt.");
    EXPECT_EQ(platform.messages.shown[1].prompt,
              u"Erreur lors de la tentative de fermeture du fichier /opt/notes/papirel.txt.");
    EXPECT_EQ(platform.log.lines[1],
              u"reading \"/opt/notes/papirel.txt\" failed: Permission denied (code 13)");
    EXPECT_TRUE(Has(u"/opt/notes/.papirel.txt.recovery"));
}

// The file becomes readable before Quit, so the write goes ahead, but first what the file held is
// kept under the stamped name, since this program never saw it.
TEST_F(NoteFileTest, ANoteNeverReadButReadableNowIsKeptBeforeOursReplacesIt) {
    platform.files.files[kNotePath] = "lu plus tard";
    platform.files.unreadable.insert(kNotePath);
    Start();
    platform.files.unreadable.clear();
    note.Type(u"nouveau");
    Quit();
    EXPECT_EQ(File(kNotePath), "nouveau");
    EXPECT_EQ(File(kTheirsPath), "lu plus tard");
}

// A note file past the ceiling is no note this program wrote: it is refused like an unreadable
// one, without reading a byte, and never replaced.
TEST_F(NoteFileTest, ANoteLargerThanTheCeilingIsRefusedAndNeverReplaced) {
    platform.files.files[kNotePath] = "vaste";
    // The file reports a size one past kLargestNote while holding only a few bytes, so the refusal
    // can come only from the reported size and not from reading.
    platform.files.claimedSizes[kNotePath] = note::kLargestNote + 1;
    Start();
    EXPECT_EQ(note.GetText(), u"");
    note.Type(u"par-dessus");
    Quit();
    EXPECT_EQ(File(kNotePath), "vaste");
    ASSERT_EQ(platform.messages.shown.size(), 2u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative d'ouverture du fichier /opt/notes/papirel.txt.");
    EXPECT_EQ(platform.messages.shown[1].prompt,
              u"Erreur lors de la tentative de fermeture du fichier /opt/notes/papirel.txt.");
    EXPECT_EQ(
        platform.log.lines[0],
        u"reading \"/opt/notes/papirel.txt\" failed: larger than the 256 MiB a note may hold");
    EXPECT_EQ(
        platform.log.lines[1],
        u"writing \"/opt/notes/papirel.txt\" failed: larger than the 256 MiB a note may hold");
}

// Reading this file runs out of memory. The window must still appear, with one read error and one
// log line, instead of the program ending.
TEST_F(NoteFileTest, ANoteMoreThanTheMemoryCanHoldGivesTheReadErrorNotAnAbort) {
    platform.files.files[kNotePath] = "trop";
    platform.files.exhausting.insert(kNotePath);
    Start();
    EXPECT_TRUE(form.visible);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Erreur lors de la tentative d'ouverture du fichier /opt/notes/papirel.txt.");
    EXPECT_EQ(platform.log.lines,
              std::vector<platform::Text>{
                  u"reading \"/opt/notes/papirel.txt\" failed: more than the memory can hold"});
}

}  // namespace
