/*
 * Checks the Qt side of the platform services against the running toolkit, comparing each
 * service's answers with what Qt itself reports for the same screen, clipboard, cursor, locale or
 * dialog. Modal dialogs are tested by queueing a zero-delay timer with WhenModalOpens before the
 * blocking call. The lambda then runs inside the dialog's own event loop, records what it shows
 * and closes it so the call returns. Pure helpers such as key parsing, kernel version packing and
 * date separator lookup run as parameterized tables. Several tests change application-wide state,
 * such as the override cursor, the clipboard and the installed translations.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "../unit/platform/ScreenContract.h"
#include "platform/memory/MemoryControls.h"
#include "platform/memory/MemoryServices.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/Twips.h"
#include "platform/qt/exacttext/ExactTextEdit.h"

namespace platform::qt {
namespace {

using namespace std::string_literals;

// Runs `look` on the modal dialog the next call opens, then lets the test close it.
void WhenModalOpens(std::function<void(QWidget*)> look) {
    // The zero-delay timer fires only once control reaches an event loop, which during a modal
    // call is the dialog's own loop, so activeModalWidget is the dialog by then. `look` is
    // captured by value because it must outlive this call. The callback has to close the dialog or
    // the blocking call never returns.
    QTimer::singleShot(0, [look] { look(QApplication::activeModalWidget()); });
}

// The application service reports the test binary: its directory, its name and '/' as path
// separator. Before any SetTitle its title equals its name, and an empty title is kept as set
// rather than replaced.
TEST(Application, IsTheRunningExecutable) {
    QtApplication app;
    EXPECT_EQ(app.Path(), ToText(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(app.ExeName(), u"widget_tests");
    EXPECT_EQ(app.PathSeparator(), u'/');
    EXPECT_EQ(app.Title(), u"widget_tests");
    app.SetTitle(u"");
    EXPECT_EQ(app.Title(), u"");
}

// Each side is the primary screen's pixel size converted with that axis's own logical DPI, so
// horizontal and vertical DPI are never mixed.
TEST(Screen, MeasuresThePrimaryScreenInTwips) {
    QtScreen screen;
    const QScreen* primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(screen.Width(),
              PixelsToTwips(primary->size().width(), primary->logicalDotsPerInchX()));
    EXPECT_EQ(screen.Height(),
              PixelsToTwips(primary->size().height(), primary->logicalDotsPerInchY()));
}

// The shared contract from the unit tests runs against a real QWidget-backed window, so the Qt
// screen and window must agree the way the in-memory ones do.
TEST(Screen, KeepsTheScreenContractWithItsWindows) {
    QtScreen screen;
    QWidget widget;
    QtWindow window(&widget);
    contract::CheckScreens(screen, window);
}

// The test pushes its own I-beam override first. Two Hourglass calls leave a wait cursor that a
// single restore removes, so repeating Hourglass adds no second override. Default then pops every
// remaining override, the test's I-beam included, leaving none.
TEST(Screen, HourglassOnceAndDefaultTakesEveryOverrideAway) {
    QtScreen screen;
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    screen.SetMousePointer(MousePointer::Hourglass);
    screen.SetMousePointer(MousePointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    screen.SetMousePointer(MousePointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Writing turns each CR LF and lone CR into the desktop's LF and keeps the NUL; the s suffix keeps
// the NUL inside the literal. Reading turns each LF back into CR LF. HasText is false after Clear,
// and also when the clipboard holds only an image.
TEST(Clipboard, HoldsTextWithTheDesktopsLineBreaksOrNothing) {
    QtClipboard clipboard;
    clipboard.SetText(u"a\r\nb\0c\rd"s);
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(ToText(QGuiApplication::clipboard()->text()), u"a\nb\0c\nd"s);
    EXPECT_EQ(clipboard.GetText(), u"a\r\nb\0c\r\nd"s);
    // What another program put there comes in with the note's line breaks.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny\r\nz\r"));
    // Each kind of break, LF, CR LF or trailing lone CR, comes back as exactly one CR LF; the lone
    // CR at the end gains an LF rather than becoming two breaks.
    EXPECT_EQ(clipboard.GetText(), u"x\r\ny\r\nz\r\n");
    clipboard.Clear();
    EXPECT_FALSE(clipboard.HasText());
    // QClipboard::setMimeData takes ownership of the object, which is why it is allocated with new
    // and not deleted here.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    EXPECT_FALSE(clipboard.HasText());
}

// What the dialog showed, copied while it was open so the test can check it after Show returns.
struct ShownBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// The inspection is queued before Show, which blocks in the dialog's loop. Capturing `shown` by
// reference works because the lambda runs and accepts the box before Show returns.
ShownBox ShowAndClose(QtMessageBoxes& messages, const Text& prompt, MessageStyle style,
                      const std::optional<Text>& title) {
    ShownBox shown;
    WhenModalOpens([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = ShownBox{box->windowTitle(), box->icon(), box->text(), box->standardButtons()};
        box->accept();
    });
    messages.Show(prompt, style, title);
    return shown;
}

// A Warning with its own title keeps that title, shows the warning icon and an OK button only. Its
// CR LF reaches the dialog as LF, while the markup characters pass through unchanged.
TEST(MessageBoxes, WarningWithItsOwnTitle) {
    QtApplication app;
    QtMessageBoxes messages(app);
    const ShownBox shown =
        ShowAndClose(messages, u"Erreur\r\n<b>x</b>", MessageStyle::Warning, Text(u"Papirel"));
    EXPECT_EQ(shown.title, QStringLiteral("Papirel"));
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.text, QStringLiteral("Erreur\n<b>x</b>"));
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

// With no title, the box takes whatever title the application service holds at that moment. The
// OkOnly style shows no icon.
TEST(MessageBoxes, WithoutATitleShowTheApplicationTitle) {
    QtApplication app;
    app.SetTitle(u"Mes notes");
    QtMessageBoxes messages(app);
    const ShownBox shown = ShowAndClose(messages, u"Info", MessageStyle::OkOnly, std::nullopt);
    EXPECT_EQ(shown.title, QStringLiteral("Mes notes"));
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
}

// One parse case: the gtest name suffix, the key string, and the expected strokes, or nullopt when
// the whole string must be rejected.
struct ParseCase {
    const char* name;
    Text keys;
    std::optional<std::vector<KeyStroke>> strokes;
};

class KeyParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(KeyParsing, ReadsModifiersNamesAndCharacters) {
    EXPECT_EQ(ParseKeys(GetParam().keys), GetParam().strokes);
}

// The text ParseKeys must attach to Ctrl with each letter; the same value is expected whether the
// letter was written lower or upper case.
const QString kCtrlZ(QChar(0x1A));
const QString kCtrlX(QChar(0x18));

// ^ adds Ctrl and + adds Shift to the key that follows. {NAME} names a key with no text, and a
// plain character becomes a key carrying itself as text. An unknown name, an unclosed brace and a
// modifier with nothing after it each reject the whole string rather than giving a partial list.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyParsing,
    testing::Values(ParseCase{"CtrlLower", u"^z", {{{Qt::Key_Z, Qt::ControlModifier, kCtrlZ}}}},
                    ParseCase{"CtrlUpper", u"^X", {{{Qt::Key_X, Qt::ControlModifier, kCtrlX}}}},
                    ParseCase{"Delete", u"{DEL}", {{{Qt::Key_Delete, Qt::NoModifier, QString()}}}},
                    ParseCase{
                        "ShiftHome", u"+{HOME}", {{{Qt::Key_Home, Qt::ShiftModifier, QString()}}}},
                    ParseCase{"Characters",
                              u"a1",
                              {{{Qt::Key_A, Qt::NoModifier, QStringLiteral("a")},
                                {Qt::Key_1, Qt::NoModifier, QStringLiteral("1")}}}},
                    ParseCase{"UnknownName", u"{NOPE}", std::nullopt},
                    ParseCase{"UnclosedName", u"{DEL", std::nullopt},
                    ParseCase{"ModifierWithoutKey", u"^", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Send only posts the key events, so the text is unchanged until processEvents delivers them to
// the focus widget. That is why the box must first hold focus in an active window, which the test
// waits for and asserts. With 'b' selected, {DEL} gives "ac", and ^z then undoes it through the
// edit's own undo.
TEST(KeySender, KeysReachTheFocusedBoxAfterTheCurrentEvent) {
    QWidget window;
    auto* edit = new ExactTextEdit(&window);
    QtTextBox box(*edit);
    window.show();
    QApplication::setActiveWindow(&window);
    box.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), edit);
    box.SetText(u"abc");
    box.SetSelStart(1);
    box.SetSelLength(1);

    QtKeySender keys;
    keys.Send(u"{DEL}");
    EXPECT_EQ(box.GetText(), u"abc");
    QApplication::processEvents();
    EXPECT_EQ(box.GetText(), u"ac");
    keys.Send(u"^z");
    QApplication::processEvents();
    EXPECT_EQ(box.GetText(), u"abc");
}

// Treats any visible group box holding check boxes as the dialog's effects section.
bool EffectsShown(const QFontDialog& dialog) {
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->findChildren<QCheckBox*>().isEmpty() && !group->isHidden()) {
            return true;
        }
    }
    return false;
}

// Rejecting the dialog makes Choose return false and leaves every field of the FontChoice as it
// was. With these flags the effects section is hidden.
TEST(FontChooser, CancelLeavesTheFontAlone) {
    QtFontChooser chooser;
    FontChoice font{true, false, u"DejaVu Sans", 11};
    bool effects = true;
    WhenModalOpens([&effects](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        effects = EffectsShown(*dialog);
        dialog->reject();
    });
    EXPECT_FALSE(chooser.Choose(font, 65539));
    EXPECT_FALSE(effects);
    EXPECT_EQ(font.name, u"DejaVu Sans");
    EXPECT_TRUE(font.bold);
}

// Arial is answered by another family here; the chooser lists that family, opens on it with
// the note's style and size, and OK on it untouched gives back the note's own font.
TEST(FontChooser, OpensOnTheFaceShownAndOkUntouchedChangesNothing) {
    // The family Qt actually resolves for the requested name, which may differ from it on this
    // system; the dialog must open on this one.
    const QString answering = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    QtFontChooser chooser;
    FontChoice font{true, false, u"Arial", 8.25};
    QFont started;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        started = dialog->currentFont();
        dialog->accept();
    });
    // The dialog opens on the resolved family, bold from the choice, at point size 8, because
    // QFont::pointSize rounds 8.25 to an integer. Accepting untouched returns true yet keeps the
    // original name and the exact 8.25, not the resolved family or the rounded size.
    ASSERT_TRUE(chooser.Choose(font, 65539));
    EXPECT_EQ(started.family(), answering);
    EXPECT_TRUE(started.bold());
    EXPECT_EQ(started.pointSize(), 8);
    EXPECT_EQ(font.name, u"Arial");
    EXPECT_EQ(font.size, 8.25);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
}

// kEffectsFlag makes the effects section visible. The dialog opens on the choice's family at 11
// points. The font set inside it, DejaVu Serif 14 italic, is copied back in full, including bold
// switched off because the chosen font is not bold.
TEST(FontChooser, GivesTheChosenFontAndOffersEffectsWhenAsked) {
    QtFontChooser chooser;
    FontChoice font{false, false, u"DejaVu Sans", 11};
    bool effects = false;
    QFont started;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        effects = EffectsShown(*dialog);
        started = dialog->currentFont();
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(14);
        chosen.setItalic(true);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    ASSERT_TRUE(chooser.Choose(font, QtFontChooser::kEffectsFlag));
    EXPECT_TRUE(effects);
    EXPECT_EQ(started.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(started.pointSizeF(), 11);
    EXPECT_EQ(font.name, u"DejaVu Serif");
    EXPECT_EQ(font.size, 14);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(font.bold);
}

struct VersionCase {
    QString release;
    std::uint32_t packed;
};

class KernelVersions : public testing::TestWithParam<VersionCase> {};

TEST_P(KernelVersions, PackMajorAndMinor) {
    EXPECT_EQ(PackedKernelVersion(GetParam().release), GetParam().packed);
}

// The major number sits in the low byte and the minor in the next, so 6.1 packs to 6 | 1 << 8.
// Parsing stops at the first character that does not fit, so "6.", "6.x1" and "6-1.2" keep only
// the major. The major is cut to a byte, so 300 gives 300 - 256 = 44. A string that does not start
// with a digit, a leading space or an empty string included, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Releases, KernelVersions,
    testing::Values(VersionCase{QStringLiteral("6.1.0-18-amd64"), 6 | 1 << 8},
                    VersionCase{QStringLiteral("5.15.0"), 5 | 15 << 8},
                    VersionCase{QStringLiteral("4"), 4}, VersionCase{QStringLiteral("6."), 6},
                    VersionCase{QStringLiteral("6.x1"), 6}, VersionCase{QStringLiteral("6-1.2"), 6},
                    VersionCase{QStringLiteral("300.2"), 44 | 2 << 8},
                    VersionCase{QStringLiteral(" 6.1"), 0}, VersionCase{QStringLiteral("abc"), 0},
                    VersionCase{QStringLiteral(""), 0}));

struct SeparatorCase {
    QString format;
    Text separator;
};

class DateSeparators : public testing::TestWithParam<SeparatorCase> {};

TEST_P(DateSeparators, ComeFromTheShortDateFormat) {
    EXPECT_EQ(DateFormatSeparator(GetParam().format), GetParam().separator);
}

// Only an unquoted character other than a format letter or space counts as a separator, so "d. M.
// yyyy" gives '.'. A format with nothing but spaces or quoted text between its fields, or an empty
// format, falls back to '/'.
INSTANTIATE_TEST_SUITE_P(Formats, DateSeparators,
                         testing::Values(SeparatorCase{QStringLiteral("dd/MM/yyyy"), u"/"},
                                         SeparatorCase{QStringLiteral("dd.MM.yyyy"), u"."},
                                         SeparatorCase{QStringLiteral("yyyy-MM-dd"), u"-"},
                                         SeparatorCase{QStringLiteral("d. M. yyyy"), u"."},
                                         SeparatorCase{QStringLiteral("d MMM yyyy"), u"/"},
                                         SeparatorCase{QStringLiteral("dd 'de' MMMM"), u"/"},
                                         SeparatorCase{QStringLiteral("yyyy'-'MM"), u"/"},
                                         SeparatorCase{QStringLiteral(""), u"/"}));

// GetVersion packs the running kernel's release string as in the cases above, and Today matches
// Qt's current date. UpperCase raises é to É but leaves ß, which has no one-character upper case.
// It passes an emoji's surrogate pair through untouched.
TEST(OperatingSystem, VersionDateAndUpperCase) {
    QtOperatingSystem os;
    EXPECT_EQ(os.GetVersion(), PackedKernelVersion(QSysInfo::kernelVersion()));
    const QDate today = QDate::currentDate();
    const Date date = os.Today();
    EXPECT_EQ(QDate(date.year, date.month, date.day), today);
    EXPECT_FALSE(os.DateSeparator().empty());
    const Text mixed = Text{u'a', u'\u00E9', u'\u00DF', u'-', char16_t{0xD83D}, char16_t{0xDE00}};
    const Text upper = Text{u'A', u'\u00C9', u'\u00DF', u'-', char16_t{0xD83D}, char16_t{0xDE00}};
    EXPECT_EQ(os.UpperCase(mixed), upper);
}

// The upper case the toolkit gives each character alone, which the conversion's shortcuts for
// ASCII and Latin-1 must not change.
Text UpperCaseCharacterByCharacter(Text text) {
    // Raises each UTF-16 unit on its own through QChar, the reference every faster path of the
    // conversion is compared against.
    for (char16_t& c : text) {
        c = QChar(c).toUpper().unicode();
    }
    return text;
}

TEST(OperatingSystem, UpperCaseIsTheToolkitsForEveryCharacterWhateverItsNeighbours) {
    QtOperatingSystem os;
    Text everyCode;
    // The counter is char32_t so that c <= 0xFFFF can become false; a char16_t counter would wrap
    // from 0xFFFF to 0 and never end. The string holds every 16-bit unit, surrogates included.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        everyCode.push_back(static_cast<char16_t>(c));
    }
    EXPECT_EQ(os.UpperCase(everyCode), UpperCaseCharacterByCharacter(everyCode));
    // One letter beyond ASCII at each place among ASCII letters, in blocks of every kind: the
    // sharp s and the final sigma have no one-character upper case of another letter, y with
    // diaeresis and the micro sign leave Latin-1.
    const Text ascii = u"abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
    for (const char16_t other : {u'\u00DF', u'\u00FF', u'\u03C2', u'\u00B5', u'\u00E9'}) {
        for (std::size_t at = 0; at < ascii.size(); ++at) {
            Text mixed = ascii;
            mixed[at] = other;
            // ASSERT stops at the first mismatch, and the streamed message names the character in
            // hex and the position that failed.
            ASSERT_EQ(os.UpperCase(mixed), UpperCaseCharacterByCharacter(mixed))
                << "U+" << std::hex << static_cast<int>(other) << " at " << std::dec << at;
        }
    }
}

// The in-memory platform stands in for this one in the search tests: over Latin-1, where notes
// mostly live, both must fold alike. The one exception is the micro sign, which the toolkit
// raises to a Greek capital mu and Windows leaves as it is; the model sides with Windows.
TEST(OperatingSystem, InMemoryUpperCaseAgreesOverLatin1SaveTheMicroSign) {
    QtOperatingSystem os;
    memory::MemoryOperatingSystem model;
    Text latin1;
    // Indexes equal code units 0 to 255, so expected[0xB5] below is the micro sign's upper case.
    for (char16_t c = 0; c < 0x100; ++c) {
        latin1.push_back(c);
    }
    Text expected = os.UpperCase(latin1);
    // The toolkit must still give capital mu here, so patching this one entry allows exactly that
    // difference; every other unit must match the model.
    ASSERT_EQ(expected[0xB5], u'\u039C');
    expected[0xB5] = u'\u00B5';
    const Text modelled = model.UpperCase(latin1);
    ASSERT_EQ(modelled.size(), expected.size());
    for (std::size_t c = 0; c < latin1.size(); ++c) {
        EXPECT_EQ(static_cast<int>(modelled[c]), static_cast<int>(expected[c]))
            << "U+" << std::hex << c;
    }
}

// Both calls return an error code rather than opening anything. A missing file gives 2 even though
// the operation is spelled "Open", so that operation's name is recognised whatever its case. An
// operation other than open, here print on the test binary itself, gives 31.
TEST(OperatingSystem, ShellOpenFailsForMissingFilesAndOtherOperations) {
    QtOperatingSystem os;
    memory::MemoryWindow owner;
    EXPECT_EQ(os.ShellExecute(owner, u"Open", u"/nonexistent/Tagorel.chm", 1), 2);
    EXPECT_EQ(os.ShellExecute(owner, u"print", ToText(QCoreApplication::applicationFilePath()), 1),
              31);
}

// A second InitCommonControls must not fail or disturb the first. While the QtOperatingSystem
// lives, Qt's own strings come out in French: the theme's buttons and the edit's standard context
// menu alike. Once it is destroyed at the end of the inner scope the English string returns, so
// the translations last as long as that object.
TEST(OperatingSystem, InitCommonControlsSpeaksFrench) {
    {
        QtOperatingSystem os;
        os.InitCommonControls();
        os.InitCommonControls();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Annuler"));
        ExactTextEdit box;
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_TRUE(menu->actions().first()->text().startsWith(QStringLiteral("&Annuler")));
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Compared by address: the bundle refers to the file system passed in and to the platform's own
// app and os members, not to copies of them.
TEST(Platform, BundlesItsServicesWithTheFileSystemGiven) {
    memory::MemoryFileSystem files;
    QtPlatform platform(files);
    const Services services = platform.services();
    EXPECT_EQ(&services.files, &files);
    EXPECT_EQ(&services.app, &platform.app);
    EXPECT_EQ(&services.os, &platform.os);
}

}  // namespace
}  // namespace platform::qt
