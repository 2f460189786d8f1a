#pragma once

#include "platform/Text.h"

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The text-available test: true only when the clipboard offers text.
    virtual bool HasText() const = 0;
    virtual Text GetText() const = 0;
    virtual void SetText(const Text& text) = 0;
    // Empties the clipboard, whatever formats it holds.
    virtual void Clear() = 0;
};

}  // namespace platform
