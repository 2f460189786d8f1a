/*
 * Checks the real main window offscreen over in-memory files: its start-up look and focus, its
 * built-in icon, how settings the note box refuses are kept and saved, the layout after resizes,
 * what quitting and the close box write, and that a closed window stays hidden. controls() gives
 * the form-level controls with their sizes in the controls' own units. Settings() reads the
 * settings file as saved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <string>

#include "helpers/TopmostBand.h"
#include "support/RealMainWindow.h"

namespace {

using platform::Rgb;

// The real main window offscreen, over Qt's services with the files in memory.
class Feuille1Window : public widgettests::RealMainWindow {
protected:
    using RealMainWindow::RealMainWindow;

    const mainwindow::Feuille1Controls& controls() { return window.Logic().Controls(); }

    // Returns an empty string when no settings file was written, so the find checks fail with the
    // text shown instead of throwing from at().
    std::string Settings() {
        const platform::Text path = state.Global.IniPath;
        return files.files.contains(path) ? files.files.at(path) : std::string();
    }
};

TEST_F(Feuille1Window, StartsVisibleInTheFirstRunLook) {
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.Note().BackColor(), (Rgb{255, 255, 0}));
    EXPECT_EQ(window.Note().ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(window.Note().FontName(), u"Arial");
    EXPECT_EQ(window.Note().FontSize(), 11);
    EXPECT_TRUE(window.Note().Widget()->hasFocus());
    // The caption is the executable's name with a capital first letter.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Papirel"));
    EXPECT_EQ(app.Title(), u"Papirel");
}

// The icon's pixels, built into the program, are the hand-drawn picture's: colours, alpha
// and byte order, as the window shows them (alpha premultiplied).
TEST_F(Feuille1Window, CarriesItsThirtyTwoPixelIcon) {
    ASSERT_FALSE(window.windowIcon().isNull());
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    // Both images are converted to the same premultiplied format, so that pixel values compare
    // equal only when colour, alpha and byte order all match.
    const QImage picture = QImage(QStringLiteral(PAPIREL_ICON_PICTURE))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shown = window.windowIcon()
                             .pixmap(QSize(32, 32))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Checking the sizes first keeps the loop within both images.
    ASSERT_EQ(picture.size(), QSize(32, 32));
    ASSERT_EQ(shown.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(shown.pixel(x, y), picture.pixel(x, y)) << "at " << x << ", " << y;
        }
    }
}

// Settings the note box refuses leave its design-time look, which the next save writes back.
class Feuille1WindowWithRefusedLook : public Feuille1Window {
protected:
    // Settings with values the box refuses: a colour, a font that does not exist and a huge size.
    Feuille1WindowWithRefusedLook()
        : Feuille1Window(nullptr,
                         "[fiche]\r\nC_Fond=16\r\nC_Texte=-3\r\n"
                         "Police=papirel-no-such-font\r\nC_Taille=5000\r\n") {}
};

TEST_F(Feuille1WindowWithRefusedLook, KeepsTheDesignTimeLookAndSavesArial) {
    // The box keeps its design-time look: white, Arial at 8.25, neither bold nor italic.
    EXPECT_EQ(window.Note().BackColor(), (Rgb{255, 255, 255}));
    EXPECT_EQ(window.Note().ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(window.Note().FontName(), u"Arial");
    EXPECT_EQ(window.Note().FontSize(), 8.25);
    EXPECT_FALSE(window.Note().FontBold());
    EXPECT_FALSE(window.Note().FontItalic());
    window.Logic().Commande_quitter_Click();
    // Runs pending events before the settings file is read.
    QApplication::processEvents();
    const std::string settings = Settings();
    // The refused colour and size values are written back unchanged, while the font is saved as
    // Arial.
    EXPECT_NE(settings.find("C_Fond=16\r\nC_Texte=-3\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("C_Taille=5000\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Police=Arial\r\n"), std::string::npos) << settings;
}

TEST_F(Feuille1Window, NoteFillsTheClientAreaAboveTheBarAndFollowsResizes) {
    // Sizes are in pixels, while the controls report in their own scale units, which is why the
    // heights and widths are compared as those units.
    for (const QSize size : {QSize(448, 319), QSize(700, 500), QSize(300, 200)}) {
        window.resize(size);
        QApplication::processEvents();
        const auto& c = controls();
        EXPECT_EQ(c.Texte1.Left(), 0);
        EXPECT_EQ(c.Texte1.Top(), 0);
        EXPECT_EQ(c.Texte1.Width(), c.form.ScaleWidth());
        EXPECT_EQ(c.Texte1.Height(), c.form.ScaleHeight() - c.BarreBoutons.Height());
        EXPECT_EQ(c.BarreBoutons.Top(), c.Texte1.Height());
        EXPECT_EQ(c.BarreBoutons.Width(), c.form.ScaleWidth());
        // The bar keeps its height; the buttons their sizes.
        EXPECT_EQ(c.BarreBoutons.Height(), 374);
        EXPECT_EQ(c.Commande_quitter.Width(), 1215);
        EXPECT_NEAR(c.Commande_quitter.Left(), (c.BarreBoutons.Width() - 1215) / 2, 15);
        EXPECT_NEAR(c.Commande_Copyright.Left() + 300, c.BarreBoutons.ScaleWidth() - 100, 15);
        const QWidget* bar = window.findChild<QPushButton*>()->parentWidget();
        // In pixels, the bar starts on the line just below the note, with no gap or overlap.
        EXPECT_EQ(window.Note().Widget()->geometry().bottom() + 1, bar->y());
    }
}

// Quitting hides the window, ends the program once and writes the section, caption and settings
// block. The empty note is not written at all.
TEST_F(Feuille1Window, QuitSavesTheThirteenSettingsAndWritesNoEmptyNote) {
    window.Logic().Commande_quitter_Click();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(app.ends, 1);
    const std::string settings = Settings();
    EXPECT_EQ(settings.rfind("[fiche]\r\nFiche_Caption=Papirel\r\n", 0), 0u) << settings;
    EXPECT_NE(settings.find("Fiche_width=6840\r\nFiche_Height=5190\r\nFiche_State=0\r\n"
                            "C_Fond=14\r\nC_Texte=0\r\nC_Gras=0\r\nC_Ital=0\r\nC_Taille=11\r\n"
                            "TJV=-1\r\nPolice=Arial\r\n"),
              std::string::npos)
        << settings;
    EXPECT_FALSE(files.files.contains(state.Global.NotePath));
}

// Code that was running when the program ended (a modal window's opener putting the window
// back into the topmost band, the rest of the start-up) cannot show it again.
TEST_F(Feuille1Window, AnUnloadedWindowNeverShowsAgain) {
    // After close, both setting the topmost hint and Show must leave the window hidden, and no
    // second end may be counted.
    EXPECT_FALSE(window.Unloaded());
    window.close();
    EXPECT_TRUE(window.Unloaded());
    helpers::SetTopmost(window.Logic().Controls().form);
    window.Logic().Controls().form.Show();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(app.ends, 1);
}

TEST_F(Feuille1Window, TypedNoteIsWrittenOnceByTheCloseBox) {
    QTest::keyClicks(window.Note().Widget(), QStringLiteral("abc"));
    window.close();
    // The second close must not write again, so the write count stays at 1.
    window.close();
    QApplication::processEvents();
    EXPECT_EQ(files.files.at(state.Global.NotePath), "abc");
    EXPECT_EQ(files.writes.at(state.Global.NotePath), 1);
}

}  // namespace
