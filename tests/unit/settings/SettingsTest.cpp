/*
 * Tests how settings are read from the settings file at start-up and written back at the end,
 * through the main window fixture. A test places the file's content in the in-memory file store
 * before Start, reads the resulting window and note, then calls Quit and inspects what File
 * returns. The cases cover key case, empty and out-of-range values, lines the program does not
 * own, and how read and write failures reach the log and the user.
 */
#include <gtest/gtest.h>

#include "settings/Settings.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::Rgb;

class SettingsTest : public testing::Test, protected testsupport::MainWindowFixture {
protected:
    // The content must be in place before Start, since the settings are read during start-up.
    void Load(const std::string& ini) {
        platform.files.files[kIniPath] = ini;
        Start();
    }
};

// Section and key names match whatever their case.
TEST_F(SettingsTest, ReadsKeysWithoutRegardToCase) {
    Load("[FICHE]\r\nc_ital=1\r\nC_GRAS=-1\r\n");
    EXPECT_EQ(state.Global.ItalicFlag, 1);
    EXPECT_EQ(state.Global.BoldFlag, -1);
    EXPECT_TRUE(note.FontItalic());
    EXPECT_TRUE(note.FontBold());
}

// Each empty value gets its own fallback: an empty caption stays empty, while the font, size, band
// and colour take their defaults.
TEST_F(SettingsTest, EmptyValuesTakeTheirOwnFallback) {
    Load(
        "[fiche]\r\nFiche_Caption=\r\nFiche_State=\r\nPolice=\r\nC_Taille=\r\nTJV=\r\n"
        "C_Fond=\r\nFiche_width=\r\n");
    EXPECT_EQ(form.Caption(), u"");
    EXPECT_EQ(platform.app.Title(), u"");
    EXPECT_EQ(form.GetWindowState(), 0);
    EXPECT_EQ(note.FontName(), u"Arial");
    EXPECT_EQ(state.Global.FontSizePt, 11);
    EXPECT_EQ(state.Global.AlwaysOnTop, -1);
    EXPECT_EQ(state.Global.BackColorIndex, 14);
    EXPECT_EQ(form.Width(), 6840);
}

// A stored size that would hide the window, or leave it too small to grab, gives one inch, and
// the end writes the size the window has back; a size of an inch or more is kept as it was.
TEST_F(SettingsTest, AStoredSizeTooSmallToSeeGivesOneInchWrittenBack) {
    // A new fixture per case, so each start reads only its own file. "15" and "0" give 1440, and
    // 1440 itself is kept.
    const struct {
        const char* stored;
        double taken;
    } cases[] = {{"0", 1440}, {"-300", 1440}, {"15", 1440}, {"1440", 1440}, {"6840", 6840}};
    for (const auto& c : cases) {
        MainWindowFixture run;
        run.platform.files.files[kIniPath] = std::string("[fiche]\r\nFiche_width=") + c.stored +
                                             "\r\nFiche_Height=" + c.stored + "\r\n";
        run.Start();
        EXPECT_EQ(run.form.Width(), c.taken) << c.stored;
        EXPECT_EQ(run.form.Height(), c.taken) << c.stored;
        run.Quit();
        const std::string ini = run.File(kIniPath);
        const std::string taken = std::to_string(static_cast<int>(c.taken));
        EXPECT_NE(ini.find("Fiche_width=" + taken + "\r\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("Fiche_Height=" + taken + "\r\n"), std::string::npos) << ini;
    }
}

struct StateCase {
    const char* stored;
    std::int16_t state;
};

class WindowStateSetting : public testing::TestWithParam<StateCase>,
                           protected testsupport::MainWindowFixture {};

// Only 0, 1 and 2 are taken; "1.5" rounds half to even to 2, and anything else gives 0.
TEST_P(WindowStateSetting, OnlyTheThreeStatesAreTaken) {
    platform.files.files[kIniPath] = std::string("[fiche]\r\nFiche_State=") + GetParam().stored;
    Start();
    EXPECT_EQ(form.GetWindowState(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Values, WindowStateSetting,
                         testing::Values(StateCase{"2", 2}, StateCase{"1", 1}, StateCase{"7", 0},
                                         StateCase{"", 0}, StateCase{"1.5", 2},
                                         StateCase{"99999", 0}, StateCase{"x", 0}));

// The indexes 16 and -3 are kept and written back unchanged, while the note shows white.
TEST_F(SettingsTest, OutOfPaletteColourIsKeptButNotShown) {
    Load("[fiche]\r\nC_Fond=16\r\nC_Texte=-3\r\n");
    EXPECT_EQ(state.Global.BackColorIndex, 16);
    EXPECT_EQ(note.BackColor(), (Rgb{255, 255, 255}));
    EXPECT_EQ(state.Global.TextColorIndex, -3);
    Quit();
    const std::string ini = File(kIniPath);
    EXPECT_NE(ini.find("C_Fond=16\r\nC_Texte=-3\r\n"), std::string::npos);
}

struct SizeCase {
    const char* stored;
    std::int16_t sizePt;
    double boxSize;
};

class FontSizeSetting : public testing::TestWithParam<SizeCase>,
                        protected testsupport::MainWindowFixture {};

// Halves round to even: 10.5 gives 10 and 11.5 gives 12. 2000 is stored but the box keeps 8.25.
// 40000 overflows 16 bits and gives 0. "14pt" is read from its leading number.
TEST_P(FontSizeSetting, RoundsHalvesToEvenAndFallsBackWhenRefused) {
    platform.files.files[kIniPath] = std::string("[fiche]\r\nC_Taille=") + GetParam().stored;
    Start();
    EXPECT_EQ(state.Global.FontSizePt, GetParam().sizePt);
    EXPECT_EQ(note.FontSize(), GetParam().boxSize);
}

INSTANTIATE_TEST_SUITE_P(Values, FontSizeSetting,
                         testing::Values(SizeCase{"10.5", 10, 10}, SizeCase{"11.5", 12, 12},
                                         SizeCase{"2000", 2000, 8.25}, SizeCase{"0", 0, 8.25},
                                         SizeCase{"40000", 0, 8.25}, SizeCase{"14pt", 14, 14}));

// The name written is the one the box actually took, not the one stored.
TEST_F(SettingsTest, UnknownFontKeepsArialAndTheNameWrittenIsTheBoxs) {
    Load("[fiche]\r\nPolice=No Such Font\r\n");
    EXPECT_EQ(note.FontName(), u"Arial");
    Quit();
    EXPECT_NE(File(kIniPath).find("Police=Arial\r\n"), std::string::npos);
}

// A comment, a foreign section and an unknown key survive in place, and TJV is still read.
TEST_F(SettingsTest, LinesTheProgramDoesNotOwnSurviveTheSave) {
    const std::string mine = "; notes de l'utilisateur\r\n[autre]\r\ncle=valeur\r\n";
    Load(mine + "[fiche]\r\nTJV=1\r\nInconnu=42\r\n");
    EXPECT_EQ(state.Global.AlwaysOnTop, 1);
    Quit();
    const std::string ini = File(kIniPath);
    EXPECT_EQ(ini.substr(0, mine.size()), mine);
    EXPECT_NE(ini.find("TJV=1\r\nInconnu=42\r\n"), std::string::npos);
}

// A settings file that is there but cannot be read gives the defaults, and the log says why,
// once; a file simply not there says nothing.
TEST_F(SettingsTest, AnUnreadableFileIsLoggedOnceAndGivesTheDefaults) {
    // Although readable content says TJV=0, the refused read gives the default -1 and exactly one
    // log line.
    platform.files.files[kIniPath] = "[fiche]\r\nTJV=0\r\n";
    platform.files.unreadable.insert(kIniPath);
    Start();
    EXPECT_EQ(state.Global.AlwaysOnTop, -1);
    EXPECT_EQ(platform.log.lines,
              std::vector<platform::Text>{
                  u"reading \"/opt/notes/papirel.ini\" failed: Permission denied (code 13)"});

    MainWindowFixture firstRun;
    firstRun.Start();
    EXPECT_TRUE(firstRun.platform.log.lines.empty());
}

// However many keys, the settings file is written once at the end, whole.
TEST_F(SettingsTest, TheEndWritesTheSettingsFileOnce) {
    // One write at the end; a key not stored before is added after the existing ones.
    Load("[fiche]\r\nTJV=0\r\n");
    Quit();
    EXPECT_EQ(platform.files.writes[kIniPath], 1);
    EXPECT_NE(File(kIniPath).find("TJV=0\r\nFiche_Caption=Papirel\r\n"), std::string::npos);
}

// When the one write fails, each setting it held failed: the user hears of each, as before.
TEST_F(SettingsTest, AFailedEndReportsEachSettingItHeld) {
    // A read-only file makes the one write fail: each setting it held is reported once on screen
    // and once in the log, and the file is left as it was.
    Load("[fiche]\r\nTJV=0\r\n");
    platform.files.readOnlyFiles.insert(kIniPath);
    Quit();
    EXPECT_EQ(platform.messages.shown.size(), 13U);
    EXPECT_EQ(platform.log.lines.size(), 13U);
    EXPECT_EQ(File(kIniPath), "[fiche]\r\nTJV=0\r\n");
}

// The settings' one French message cannot say why; the log says it once per failed write.
TEST_F(SettingsTest, AFailedWriteLogsTheReasonBehindTheSameMessage) {
    // The first access's write fails on a full folder; the second was set up after the file became
    // unreadable, so its save does not rewrite it. Both show the same warning, and only the log
    // tells the two reasons apart.
    platform.files.files[kIniPath] = "[fiche]\r\nTJV=0\r\n";
    Start();
    settings::IniAccess ini(platform.services(), state.Global);
    platform.files.fullFolders.insert(u"/opt/notes");
    ini.WriteIni(u"fiche", u"TJV", u"-1");
    ini.Save();
    platform.files.fullFolders.clear();
    // The file is read once, by the first key: this one never could read it.
    platform.files.unreadable.insert(kIniPath);
    settings::IniAccess unread(platform.services(), state.Global);
    unread.WriteIni(u"fiche", u"TJV", u"-1");
    unread.Save();

    ASSERT_EQ(platform.messages.shown.size(), 2u);
    for (const auto& shown : platform.messages.shown) {
        EXPECT_EQ(shown.prompt, u"Erreur pendant l'écriture du fichier INI");
        EXPECT_EQ(shown.style, platform::MessageStyle::Warning);
    }
    EXPECT_EQ(platform.log.lines,
              (std::vector<platform::Text>{
                  u"writing \"/opt/notes/papirel.ini\" failed: No space left on device (code 28)",
                  u"reading \"/opt/notes/papirel.ini\" failed: Permission denied (code 13)"}))
        << "a file that cannot be read is not rewritten, and the read's reason says why";
    EXPECT_EQ(File(kIniPath), "[fiche]\r\nTJV=0\r\n");
}

TEST_F(SettingsTest, GarbageNeverStopsTheStartUp) {
    // The explicit length keeps the embedded NUL bytes; a line of 2^20 characters follows.
    std::string garbage("\0\x01\xff[fi\0che]\n=\n[fiche\n", 18);
    garbage +=
        std::string(1 << 20, 'x') + "\n[fiche]\nFiche_top=abc\nFiche_top=500\nC_Fond=1e999\n";
    Load(garbage);
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(form.Top(), 0);  // "abc" reads as 0; the first of duplicate keys wins
    // "1e999" as a colour index reads as 0.
    EXPECT_EQ(state.Global.BackColorIndex, 0);
    Quit();
    // Start-up and end both ran once despite the garbage.
    EXPECT_EQ(platform.app.ends, 1);
}

}  // namespace
