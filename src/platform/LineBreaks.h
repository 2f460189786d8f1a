#pragma once

#include "platform/Text.h"

namespace platform {

// The desktop's line breaks: each CR LF pair, lone CR and lone LF becomes one LF. This is how
// text leaves the note for the clipboard, a drag or a message's label.
Text WithLfBreaks(TextView text);

// The note's line breaks: each lone LF and lone CR becomes a CR LF pair, a pair stays as it
// is. This is how text from the clipboard or a drop comes into the note.
Text WithCrLfBreaks(TextView text);

}  // namespace platform
