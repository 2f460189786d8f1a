#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/qt/DisplayChoice.h"

namespace platform::qt {
namespace {

struct Choice {
    const char* userChoice;
    const char* display;
    const char* platforms;
};

class PlatformsToTryTest : public testing::TestWithParam<Choice> {};

TEST_P(PlatformsToTryTest, PutsX11FirstUnlessTheUserChose) {
    EXPECT_EQ(PlatformsToTry(GetParam().userChoice, GetParam().display),
              QByteArray(GetParam().platforms));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PlatformsToTryTest,
    testing::Values(
        // A Wayland desktop with XWayland, or an X11 session: X11, Wayland should it not answer.
        Choice{"", ":0", "xcb;wayland"}, Choice{"", "localhost:10.0", "xcb;wayland"},
        // No X display named: Wayland alone, which says so itself when it is not there either.
        Choice{"", "", "wayland"},
        // The user's choice stands, whatever the displays.
        Choice{"wayland", ":0", ""}, Choice{"xcb", "", ""}, Choice{"offscreen", ":1", ""}));

struct Failure {
    const char* userChoice;
    bool waylandDisplayFound;
    bool waylandPluginInstalled;
    const char* says;
};

class NoDisplayMessageTest : public testing::TestWithParam<Failure> {};

TEST_P(NoDisplayMessageTest, IsOneFrenchLineNamingTheCause) {
    const QString message = NoDisplayMessage(GetParam().userChoice, GetParam().waylandDisplayFound,
                                             GetParam().waylandPluginInstalled);
    EXPECT_TRUE(message.startsWith(QStringLiteral("papirel : "))) << message.toStdString();
    EXPECT_EQ(message.count(QLatin1Char('\n')), 1) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().says))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, NoDisplayMessageTest,
    testing::Values(Failure{"", false, true, "aucun affichage n'est joignable"},
                    Failure{"", false, false, "aucun affichage n'est joignable"},
                    // Wayland is there and only Qt's part for it is missing: say which package.
                    Failure{"", true, false, "paquet qt6-wayland"},
                    // Wayland there with its plugin, yet nothing opened: no package to blame.
                    Failure{"", true, true, "aucun affichage n'est joignable"},
                    Failure{"wayland", true, false, "« wayland » demandée par QT_QPA_PLATFORM"}));

}  // namespace
}  // namespace platform::qt
