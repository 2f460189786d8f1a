#pragma once

#include "platform/Application.h"
#include "platform/Text.h"

namespace helpers {

// The program's folder, always ending in exactly one separator, so that a file name can be
// appended to it directly.
platform::Text ProgramFolder(const platform::Application& app);

}  // namespace helpers
