#pragma once

#include "platform/Services.h"

namespace helpers {

// The end part of the routines that report and return: the screen-wide pointer back to the
// default, then a modal warning with the executable's name as title.
void ReportFailure(platform::Services services, const platform::Text& prompt);

}  // namespace helpers
