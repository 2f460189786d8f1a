#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

#include "platform/Window.h"
#include "platform/qt/TwipsControl.h"

class QEventLoop;
class QWidget;

namespace platform::qt {

// A top-level widget (QWidget or QDialog) seen as a window. Left, Top, Width and Height are
// the outer frame, window-manager decorations included; ScaleWidth and ScaleHeight the client
// area. The widget is not owned.
//
// Before the window manager has framed the window its decorations are unknown, and a window
// manager restoring a window may put its own idea of the frame first: the outer place and size
// asked for are remembered and asked again (a few times at most) until the frame is seen
// exactly there. Until then reading gives back what was asked. A minimised or maximised window
// refuses to be moved or sized, as its frame is the window manager's until it is normal again.
//
// Native Wayland tells no program where its window stands: there the place read is the one
// last asked, and the size that of the normal window, so that a maximised or minimised window
// still reads as its normal frame and a run that moved nothing writes back what it read.
class QtWindow : public QObject, public TwipsControl, public Window {
public:
    explicit QtWindow(QWidget* window);

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    Text Caption() const override;
    void SetCaption(const Text& caption) override;

    std::int16_t GetWindowState() const override;
    // Before the first show, the state is the one the window comes up in. A window restored
    // from minimised to normal while it was maximised beneath is given back its normal frame
    // before this returns.
    bool SetWindowState(std::int16_t state) override;

    void SetMousePointer(MousePointer pointer) override;

    void Show() override;
    void BringToFront() override;
    // A dialog runs modal over its parent window (the whole application when it has none)
    // until it is closed; any other widget is made application-modal the same way.
    void ShowModal() override;
    void Unload() override;

    // Switches the stay-on-top hint on the live native window, which neither moves, resizes
    // nor re-creates it (_NET_WM_STATE_ABOVE under X11), and shows the window when hidden. A
    // window leaving the band is raised above the windows that are not topmost.
    void SetTopmostBand(bool topmost) override;

    // True when the window's focus widget is a text box or a one-line edit.
    bool ActiveControlIsTextBox() const override;

    // A QMenu at the mouse position, built from the items as they stand after the click event.
    std::optional<int> PopupMenu(Menu& menu) override;

    void SetIconFrom(const Window& source) override;

    QWidget* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The outer frame in pixels.
    QRect PixelRect() const override;
    Dpi Resolution() const override;
    void Place(const QRect& pixels) override;
    bool CanPlace() const override;

private:
    static constexpr int kPlacementAttempts = 4;
    // Milliseconds a window manager is given to answer a change of state, and how often the
    // window is looked at meanwhile.
    static constexpr int kWindowManagerWait = 2000;
    static constexpr int kWindowManagerPoll = 20;

    bool IsFramedByWindowManager() const;
    bool IsMaximized() const;
    bool HasFixedSize() const;
    bool Reached(const QRect& outer) const;
    QRect FrameGeometry() const;
    QMargins FrameMarginsOfShownWindows() const;
    void Request(const QRect& outer);
    void ApplyPendingOuter();
    // Runs the events, but the user's, until the window's client area stands at `client` or
    // the window manager's time is up.
    void AwaitClientGeometry(const QRect& client);
    // Under native Wayland: keeps the size of the normal window as the user leaves it.
    void FollowNormalSize();

    QPointer<QWidget> window_;
    // The outer frame asked for and not yet seen in place.
    std::optional<QRect> pendingOuter_;
    int attemptsLeft_ = 0;
    // Under native Wayland, the normal frame: the place last asked and the normal size.
    std::optional<QRect> normalOuter_;
    QPointer<QEventLoop> modalLoop_;
};

}  // namespace platform::qt
