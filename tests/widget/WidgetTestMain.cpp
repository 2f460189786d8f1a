#include <gtest/gtest.h>

#include <QApplication>

#include "support/QtMessageGuard.h"

// Widget tests need a QApplication; they run offscreen unless a platform is chosen, so that
// they can also be watched under a real X server (QT_QPA_PLATFORM=xcb).
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Installed before the application exists, so that a warning while Qt starts fails too.
    widgettests::QtMessageGuard::Install();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
