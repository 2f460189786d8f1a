#include <gtest/gtest.h>

#include "mainwindow/RecoveryCopy.h"
#include "support/KeyboardFixture.h"

namespace {

using namespace commands;
using platform::MessageStyle;

constexpr const char16_t* kUserIni = u"/home/marie/.config/papirel/papirel.ini";
constexpr const char16_t* kUserNote = u"/home/marie/.local/share/papirel/papirel.txt";

// The program installed in /opt/notes, a folder the user may not write, for a user whose
// home holds none of the program's folders yet.
class InstalledCopy : public testing::Test, protected testsupport::KeyboardFixture {
protected:
    InstalledCopy() {
        platform.files.readOnlyFolders.insert(u"/opt/notes");
        for (const char16_t* missing :
             {u"/home/marie/.config", u"/home/marie/.config/papirel", u"/home/marie/.local",
              u"/home/marie/.local/share", u"/home/marie/.local/share/papirel",
              u"/home/marie/.local/state", u"/home/marie/.local/state/papirel"}) {
            platform.files.missingFolders.insert(missing);
        }
    }
};

TEST_F(InstalledCopy, FirstSaveMakesTheUserFoldersAndTheNextRunReadsThem) {
    Start();
    note.Type(u"liste");
    Quit();

    EXPECT_TRUE(platform.messages.shown.empty());
    EXPECT_EQ(File(kUserNote), "liste");
    EXPECT_EQ(File(kUserIni).rfind("[fiche]\r\nFiche_Caption=Papirel\r\n", 0), 0u);
    EXPECT_FALSE(Has(kNotePath));
    EXPECT_FALSE(Has(kIniPath));
    EXPECT_TRUE(platform.files.directories.contains(u"/home/marie/.local/share/papirel"));
    EXPECT_TRUE(platform.files.directories.contains(u"/home/marie/.config/papirel"));

    KeyboardFixture second;
    second.platform.files = platform.files;
    second.Start();
    EXPECT_EQ(second.note.GetText(), u"liste");
    EXPECT_EQ(second.form.Left(), form.Left()) << "the stored place, not the first-run centring";
}

// Killed before any save, a first run still leaves its text behind: the recovery copy makes
// the note's folder itself.
TEST_F(InstalledCopy, TheFirstKeystrokesReachACopyInFoldersMadeForIt) {
    Start();
    note.Type(u"première");
    platform.clock.Advance(mainwindow::kRecoveryPause);
    platform.writer.RunPending();
    EXPECT_TRUE(platform.files.directories.contains(u"/home/marie/.local/share/papirel"));
    EXPECT_TRUE(Has(u"/home/marie/.local/share/papirel/.papirel.txt.recovery"));
    EXPECT_TRUE(platform.log.lines.empty());

    KeyboardFixture next;
    next.platform.files = platform.files;
    next.Start();
    EXPECT_EQ(next.note.GetText(), u"première");
}

TEST_F(InstalledCopy, F3SavesIntoTheUserFolder) {
    Start();
    note.Type(u"tôt");
    Press(kKeyF3);
    EXPECT_EQ(File(kUserNote), "t\xF4t");
    EXPECT_FALSE(Has(kUserIni)) << "settings wait for the end";
}

TEST_F(InstalledCopy, UserFoldersThatCannotBeMadeAreReportedWithTheirPaths) {
    platform.files.readOnlyFolders.insert(u"/home/marie");
    Start();
    note.Type(u"perdue");
    Quit();

    const auto& shown = platform.messages.shown;
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown[0].prompt, u"Erreur pendant l'écriture du fichier INI");
    EXPECT_EQ(shown[13].prompt,
              u"Erreur lors de la tentative de fermeture du fichier "
              u"/home/marie/.local/share/papirel/papirel.txt.");
    EXPECT_EQ(shown[13].style, MessageStyle::Warning);
    // The home folder takes nothing either: the text is only in the window, which stays once.
    EXPECT_EQ(shown[14].prompt,
              u"Le texte n'a pu être enregistré nulle part : la fenêtre reste ouverte pour que "
              u"vous puissiez le copier.");
    EXPECT_EQ(platform.app.ends, 0);
    Quit();
    EXPECT_EQ(platform.app.ends, 1);
}

// The companion file is looked for in the program's folder first, then beside the settings,
// which the message names when it is in neither.
TEST_F(InstalledCopy, CompanionFileIsLookedForBesideTheProgramThenBesideTheSettings) {
    platform.files.files[u"/opt/notes/Tagorel.chm"] = "aide";
    platform.files.files[u"/home/marie/.config/papirel/Tagorel.chm"] = "aide";
    Start();
    Press(kKeyF2, kCtrl);
    ASSERT_EQ(platform.os.shellCalls.size(), 1u);
    EXPECT_EQ(platform.os.shellCalls[0].file, u"/opt/notes/Tagorel.chm");

    platform.os.shellCalls.clear();
    platform.files.files.erase(u"/opt/notes/Tagorel.chm");
    platform.files.files.erase(u"/home/marie/.config/papirel/Tagorel.chm");
    Press(kKeyF2, kCtrl);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].prompt,
              u"Le fichier /home/marie/.config/papirel/Tagorel.chm est introuvable.");
    EXPECT_TRUE(platform.os.shellCalls.empty());

    platform.messages.shown.clear();
    platform.files.files[u"/home/marie/.config/papirel/Tagorel.chm"] = "aide";
    Press(kKeyF2, kCtrl);
    ASSERT_EQ(platform.os.shellCalls.size(), 1u);
    EXPECT_EQ(platform.os.shellCalls[0].file, u"/home/marie/.config/papirel/Tagorel.chm");
    EXPECT_TRUE(platform.messages.shown.empty());
}

// On Windows an installed copy keeps its settings and its note together in a folder of the
// program's name under the user's application data, made on the first save.
TEST_F(InstalledCopy, WithAnApplicationDataFolderBothFilesGoThere) {
    platform.environment.applicationData = u"/home/marie/AppData/Roaming/";
    platform.files.missingFolders.insert(u"/home/marie/AppData/Roaming/papirel");
    Start();
    note.Type(u"liste");
    Quit();

    EXPECT_TRUE(platform.messages.shown.empty());
    EXPECT_EQ(File(u"/home/marie/AppData/Roaming/papirel/papirel.txt"), "liste");
    EXPECT_TRUE(Has(u"/home/marie/AppData/Roaming/papirel/papirel.ini"));
    EXPECT_FALSE(Has(kUserNote));
    EXPECT_FALSE(Has(kUserIni));
    EXPECT_FALSE(Has(kNotePath));

    // Installed for this user alone, in a folder the user may write, with the installer's mark.
    KeyboardFixture perUser;
    perUser.platform.environment.applicationData = u"/home/marie/AppData/Roaming";
    perUser.platform.files.files[u"/opt/notes/papirel.installed"] = "";
    perUser.Start();
    perUser.note.Type(u"installée");
    perUser.Quit();
    EXPECT_TRUE(perUser.Has(u"/home/marie/AppData/Roaming/papirel/papirel.txt"));
    EXPECT_FALSE(perUser.Has(kNotePath));

    // A portable copy stays portable.
    KeyboardFixture portable;
    portable.platform.environment.applicationData = u"/home/marie/AppData/Roaming";
    portable.Start();
    portable.note.Type(u"ici");
    portable.Quit();
    EXPECT_EQ(portable.File(kNotePath), "ici");
}

}  // namespace
