#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Control.h"
#include "platform/Place.h"
#include "platform/Window.h"

namespace platform::memory {

// Geometry held exactly as set, so that tests see the numbers the program computed.
class MemoryControl : public virtual Control {
public:
    MemoryControl(double left = 0, double top = 0, double width = 0, double height = 0)
        : left_(left), top_(top), width_(width), height_(height) {}
    explicit MemoryControl(const Place& place)
        : MemoryControl(place.left, place.top, place.width, place.height) {}

    double Left() const override { return left_; }
    double Top() const override { return top_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    bool SetLeft(double twips) override;
    bool SetTop(double twips) override;
    bool SetWidth(double twips) override;
    bool SetHeight(double twips) override;
    bool Move(double left, double top, double width, double height) override;

private:
    double left_;
    double top_;
    double width_;
    double height_;
};

// A container whose border takes `border` twips on each side.
class MemoryContainer : public MemoryControl, public Container {
public:
    MemoryContainer(double left, double top, double width, double height, double border = 0)
        : MemoryControl(left, top, width, height), border_(border) {}
    MemoryContainer(const Place& place, double border = 0)
        : MemoryControl(place), border_(border) {}
    double ScaleWidth() const override { return Width() - 2 * border_; }
    double ScaleHeight() const override { return Height() - 2 * border_; }

private:
    double border_;
};

class MemoryCommandButton : public MemoryControl, public CommandButton {
public:
    using MemoryControl::MemoryControl;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetFocus() override { focused = true; }
    std::function<void()> onClick;
    void Click() {
        if (enabled_ && onClick) {
            onClick();
        }
    }

    bool focused = false;

private:
    bool enabled_ = true;
};

class MemoryCheckBox : public MemoryControl, public CheckBox {
public:
    using MemoryControl::MemoryControl;
    int Value() const override { return value_; }
    // Like the toolkit's check box, a new value raises the click event; any value but 0
    // ticks the box, which then holds 1.
    void SetValue(int value) override;
    std::function<void()> onClick;

private:
    int value_ = 0;
};

class MemoryOptionButton : public MemoryControl, public OptionButton {
public:
    using MemoryControl::MemoryControl;
    bool Value() const override { return value_; }
    // Selecting an option that was not selected raises its click event and clears the other
    // options of its group.
    void SetValue(bool selected) override;
    std::function<void()> onClick;
    std::vector<MemoryOptionButton*> group;

private:
    bool value_ = false;
};

// A window whose frame takes fixed margins around the client area. Every call that the
// program makes on it is visible to the test, and the test decides what happens while the
// window is shown modal.
class MemoryWindow : public MemoryControl, public Window {
public:
    MemoryWindow(double frameWidth = 120, double frameHeight = 405)
        : frameWidth_(frameWidth), frameHeight_(frameHeight) {}

    double ScaleWidth() const override { return Width() - frameWidth_; }
    double ScaleHeight() const override { return Height() - frameHeight_; }
    // Sets the outer size from a wanted client size.
    void SetClientSize(double width, double height);

    // With `placedOnlyWhenNormal`, a minimised or maximised window refuses to be moved or
    // sized, as the toolkit's windows do.
    bool SetLeft(double twips) override;
    bool SetTop(double twips) override;
    bool SetWidth(double twips) override;
    bool SetHeight(double twips) override;
    bool Move(double left, double top, double width, double height) override;

    Text Caption() const override { return caption_; }
    void SetCaption(const Text& caption) override { caption_ = caption; }
    std::int16_t GetWindowState() const override { return state_; }
    bool SetWindowState(std::int16_t state) override;
    void SetMousePointer(MousePointer pointer) override { pointers.push_back(pointer); }
    void Show() override;
    void BringToFront() override { ++broughtToFront; }
    void ShowModal() override;
    void Unload() override;
    void SetTopmostBand(bool topmost) override;
    bool ActiveControlIsTextBox() const override { return activeIsTextBox; }
    // Raises the menu's click event, records the items as the user sees them, and answers
    // with `popupChoice` when a user could choose it: not a separator, not disabled.
    std::optional<int> PopupMenu(Menu& menu) override;
    void SetIconFrom(const Window& source) override { iconSource = &source; }

    bool visible = false;
    bool topmost = false;
    bool placedOnlyWhenNormal = false;
    bool loaded = true;
    bool activeIsTextBox = true;
    int broughtToFront = 0;
    std::vector<MousePointer> pointers;
    // Each SetTopmostBand call in order: true for the topmost band, false for out of it.
    std::vector<bool> bandCalls;
    // Raised when the window is shown, as the toolkit's activate event.
    std::function<void()> onActivate;
    // Runs while the window is shown modal; the modal display ends when it returns or
    // when it unloads the window.
    std::function<void()> whileModal;
    // Raised by Unload before the window is gone, as the toolkit's unload event; a handler that
    // sets Cancel keeps the window loaded and shown.
    std::function<void(std::int16_t& Cancel)> onUnload;
    // The item the user picks in the next popup menus; nothing closes them without a choice.
    std::optional<int> popupChoice;
    // The items of each popup menu shown, as they stood when it opened.
    std::vector<std::vector<MenuItem>> popups;
    // The window whose icon this one took, if any.
    const Window* iconSource = nullptr;

private:
    bool Placeable() const { return !placedOnlyWhenNormal || state_ == 0; }

    double frameWidth_;
    double frameHeight_;
    Text caption_;
    std::int16_t state_ = 0;
};

// A label in a font whose characters are all `charWidth` twips wide and `lineHeight` high,
// so that tests can work out where an auto-sized label lands.
class MemoryLabel : public MemoryControl, public Label {
public:
    static constexpr double kCharWidth = 90;
    static constexpr double kLineHeight = 195;

    using MemoryControl::MemoryControl;
    Text Caption() const override { return caption_; }
    void SetCaption(const Text& caption) override;

    double charWidth = kCharWidth;
    double lineHeight = kLineHeight;

private:
    Text caption_;
};

class MemoryLine : public Line {
public:
    double X1() const override { return x1_; }
    double Y1() const override { return y1_; }
    double X2() const override { return x2_; }
    double Y2() const override { return y2_; }
    void SetX1(double twips) override { x1_ = twips; }
    void SetY1(double twips) override { y1_ = twips; }
    void SetX2(double twips) override { x2_ = twips; }
    void SetY2(double twips) override { y2_ = twips; }

private:
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
};

}  // namespace platform::memory
