#pragma once

#include "platform/Services.h"
#include "platform/ThreadBackgroundWriter.h"
#include "platform/posix/PosixEnvironment.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFontChooser.h"
#include "platform/qt/QtInstanceLock.h"
#include "platform/qt/QtKeySender.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtOperatingSystem.h"
#include "platform/qt/QtServices.h"

namespace platform::qt {

// One of each Qt service, with the file system handed in, ready to give the windows as one
// Services bundle. Lives as long as the QApplication.
struct QtPlatform {
    explicit QtPlatform(FileSystem& fileSystem)
        : messages(app), files(fileSystem), writer(fileSystem, log, u'/'), instances(log) {}

    QtApplication app;
    QtScreen screen;
    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtKeySender keys;
    QtFontChooser fonts;
    FileSystem& files;
    QtOperatingSystem os;
    QtClock clock;
    // Before the writer, which logs into it until it is gone.
    QtLog log;
    ThreadBackgroundWriter writer;
    QtInstanceLock instances;

    PosixEnvironment environment;

    Services services() {
        return Services{app, screen, clipboard, messages,  keys,        fonts, files,
                        os,  clock,  writer,    instances, environment, log};
    }
};

}  // namespace platform::qt
