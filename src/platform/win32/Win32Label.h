#pragma once

#include <windows.h>

#include <optional>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/win32/Win32Control.h"

namespace platform::win32 {

// A plain-text label, "&" included as written, that sizes itself to its caption in its own
// font at each new caption; its top-left corner stays where it was.
class Win32Label : public Win32Control, public Label {
public:
    explicit Win32Label(HWND parent);

    Text Caption() const override;
    void SetCaption(const Text& caption) override;

    // Text in its own colour over its parent's background; without it, the system's colours.
    void SetForeColor(Rgb color) { foreColor_ = color; }

protected:
    bool OnColor(HDC dc, LRESULT& result) override;

private:
    std::optional<Rgb> foreColor_;
};

}  // namespace platform::win32
