#pragma once

#include "platform/Application.h"
#include "platform/BackgroundWriter.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/FontChooser.h"
#include "platform/InstanceLock.h"
#include "platform/KeySender.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/OperatingSystem.h"

namespace platform {

// The services every window and routine may call, gathered so that a window is built with
// one reference. Each implementation of the platform fills in all of them.
struct Services {
    Application& app;
    Screen& screen;
    Clipboard& clipboard;
    MessageBoxes& messages;
    KeySender& keys;
    FontChooser& fonts;
    FileSystem& files;
    OperatingSystem& os;
    Clock& clock;
    BackgroundWriter& writer;
    InstanceLock& instances;
    Environment& environment;
    Log& log;
};

}  // namespace platform
