#pragma once

#include <optional>
#include <vector>

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"

namespace platform::qt {

// The running executable: its folder and its name.
class QtApplication : public Application {
public:
    // The executable's folder, "/" exactly for the root folder.
    Text Path() const override;
    // The executable's file name without its extension.
    Text ExeName() const override;
    // The executable's name until the program sets another title.
    Text Title() const override;
    void SetTitle(const Text& title) override { title_ = title; }
    char16_t PathSeparator() const override { return u'/'; }
    // Leaves every event loop, the modal ones included, so that main() returns.
    void End() override;
    // Whether End was called: before the event loop runs, leaving it does nothing.
    bool EndRequested() const { return endRequested_; }

private:
    std::optional<Text> title_;
    bool endRequested_ = false;
};

// The primary screen, in twips, and the pointer shown over the whole application.
class QtScreen : public Screen {
public:
    double Width() const override;
    double Height() const override;
    // Each screen's available geometry (the desktop's work area on it), at the resolution of
    // the screen the window stands on, as its frame is measured; none on native Wayland.
    std::vector<Place> WorkAreas(const Window& window) const override;
    // The hourglass overrides every window's pointer; the default takes all overrides away.
    void SetMousePointer(MousePointer pointer) override;

private:
    bool hourglass_ = false;
};

// The system clipboard. Text goes out with the desktop's LF line breaks and comes in with the
// program's CR LF ones.
class QtClipboard : public Clipboard {
public:
    bool HasText() const override;
    Text GetText() const override;
    void SetText(const Text& text) override;
    void Clear() override;
};

// Modal message boxes over the active window, with the OK button only; the warning style adds
// the warning icon. The prompt shows as plain text, each of its line breaks as one.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(const Application& app) : app_(app) {}
    void Show(const Text& prompt, MessageStyle style,
              const std::optional<Text>& title = std::nullopt) override;

private:
    const Application& app_;
};

}  // namespace platform::qt
