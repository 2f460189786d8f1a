#pragma once

#include "platform/Services.h"
#include "platform/ThreadBackgroundWriter.h"
#include "platform/win32/Win32Application.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32FontChooser.h"
#include "platform/win32/Win32InstanceLock.h"
#include "platform/win32/Win32KeySender.h"
#include "platform/win32/Win32Log.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32OperatingSystem.h"
#include "platform/win32/Win32Screen.h"

namespace platform::win32 {

// One of each Win32 service, with the file system handed in, ready to give the windows as one
// Services bundle. Made on the user-interface thread, which its timers and windows belong to.
struct Win32Platform {
    explicit Win32Platform(FileSystem& fileSystem)
        : messages(app), files(fileSystem), writer(fileSystem, log, u'\\') {}

    Win32Application app;
    Win32Screen screen;
    Win32Clipboard clipboard;
    Win32MessageBoxes messages;
    Win32KeySender keys;
    Win32FontChooser fonts;
    FileSystem& files;
    Win32OperatingSystem os;
    Win32Clock clock;
    // Before the writer, which logs into it until it is gone.
    Win32Log log;
    ThreadBackgroundWriter writer;
    Win32InstanceLock instances;
    Win32Environment environment;

    Services services() {
        return Services{app, screen, clipboard, messages,  keys,        fonts, files,
                        os,  clock,  writer,    instances, environment, log};
    }
};

}  // namespace platform::win32
