#pragma once

#include "platform/Text.h"

namespace commands {

// The help message of F1: one line per command, the credit line, and a last line of five
// blanks. Built afresh at each display; `crLf` is the line break.
platform::Text BuildHelpText(platform::TextView crLf);

}  // namespace commands
