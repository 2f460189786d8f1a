/*
 * Restores the default screen-wide pointer, then shows the warning titled with the executable's
 * name.
 */
#include "helpers/ReportFailure.h"

namespace helpers {

void ReportFailure(platform::Services services, const platform::Text& prompt) {
    services.screen.SetMousePointer(platform::MousePointer::Default);
    services.messages.Show(prompt, platform::MessageStyle::Warning, services.app.ExeName());
}

}  // namespace helpers
