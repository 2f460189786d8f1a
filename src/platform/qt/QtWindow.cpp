#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/qt/QtText.h"
#include "platform/qt/exacttext/ExactTextEdit.h"

namespace platform::qt {

namespace {

// Qt reads "[*]" in a window title as the place of its modified mark and shows a doubled one
// as a single "[*]": doubling keeps a caption exactly as the program wrote it.
const QString kModifiedMark = QStringLiteral("[*]");
const QString kEscapedMark = QStringLiteral("[*][*]");

QString TitleFromCaption(const QString& caption) {
    QString title = caption;
    return title.replace(kModifiedMark, kEscapedMark);
}

QString CaptionFromTitle(const QString& title) {
    QString caption = title;
    return caption.replace(kEscapedMark, kModifiedMark);
}

bool PlaceIsUnknowable() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

QtWindow::QtWindow(QWidget* window) : window_(window) {
    if (window_) {
        window_->installEventFilter(this);
    }
}

bool QtWindow::IsFramedByWindowManager() const {
    const QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    return handle != nullptr && !handle->frameMargins().isNull();
}

bool QtWindow::IsMaximized() const {
    return window_ && (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

bool QtWindow::HasFixedSize() const {
    return window_ && window_->minimumSize() == window_->maximumSize();
}

// A window of fixed size (a dialog) keeps its client size whatever frame was asked before the
// decorations were known: once its frame stands at the place asked, the request is met, and
// the user may move it from there.
bool QtWindow::Reached(const QRect& outer) const {
    const QRect frame = FrameGeometry();
    return HasFixedSize() ? frame.topLeft() == outer.topLeft() : frame == outer;
}

bool QtWindow::CanPlace() const {
    return window_ && (window_->windowState() & Qt::WindowMinimized) == 0 && !IsMaximized();
}

Dpi QtWindow::Resolution() const {
    return DpiOf(window_);
}

QRect QtWindow::FrameGeometry() const {
    // QWidget::frameGeometry() may still use the margins of the frame before a maximise;
    // the native window asks for the current ones.
    const QWindow* handle = window_->windowHandle();
    if (IsFramedByWindowManager()) {
        return handle->frameGeometry();
    }
    // Not framed yet: a dialog is measured (and centred) before it is first shown, and its
    // frame will be like the one the window manager gave the windows already on screen.
    const QRect client = handle != nullptr ? handle->geometry() : window_->geometry();
    return client.marginsAdded(FrameMarginsOfShownWindows());
}

QMargins QtWindow::FrameMarginsOfShownWindows() const {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const QWindow* handle = other->windowHandle();
        if (other != window_ && other->isVisible() && handle != nullptr &&
            !handle->frameMargins().isNull()) {
            return handle->frameMargins();
        }
    }
    return QMargins();
}

QRect QtWindow::PixelRect() const {
    if (!window_) {
        return QRect();
    }
    if (normalOuter_) {
        return *normalOuter_;
    }
    // A maximised window's frame is the window manager's, whatever was asked before.
    if (pendingOuter_ && !(IsMaximized() && window_->isVisible())) {
        return *pendingOuter_;
    }
    return FrameGeometry();
}

void QtWindow::Request(const QRect& outer) {
    const QMargins frame = IsFramedByWindowManager() ? window_->windowHandle()->frameMargins()
                                                     : FrameMarginsOfShownWindows();
    // A top-level widget's position is that of its frame; its size is the client area's.
    window_->move(outer.topLeft());
    window_->resize(std::max(0, outer.width() - frame.left() - frame.right()),
                    std::max(0, outer.height() - frame.top() - frame.bottom()));
}

void QtWindow::Place(const QRect& outer) {
    if (PlaceIsUnknowable()) {
        normalOuter_ = outer;
    }
    pendingOuter_ = outer;
    attemptsLeft_ = kPlacementAttempts;
    Request(outer);
}

void QtWindow::FollowNormalSize() {
    if (normalOuter_ && !pendingOuter_ && IsFramedByWindowManager() && CanPlace()) {
        normalOuter_->setSize(FrameGeometry().size());
    }
}

void QtWindow::ApplyPendingOuter() {
    // Geometry asked of a minimised window would make the window manager restore it, and a
    // maximised one is the window manager's: the frame is put right once the window is normal.
    if (!pendingOuter_ || !IsFramedByWindowManager() || !CanPlace()) {
        return;
    }
    if (Reached(*pendingOuter_) || attemptsLeft_ <= 0) {
        pendingOuter_.reset();
        return;
    }
    --attemptsLeft_;
    Request(*pendingOuter_);
}

double QtWindow::ScaleWidth() const {
    return window_ ? PixelsToTwips(window_->width(), DpiOf(window_).x) : 0;
}

double QtWindow::ScaleHeight() const {
    return window_ ? PixelsToTwips(window_->height(), DpiOf(window_).y) : 0;
}

Text QtWindow::Caption() const {
    return window_ ? ToText(CaptionFromTitle(window_->windowTitle())) : Text();
}

void QtWindow::SetCaption(const Text& caption) {
    if (!window_) {
        return;
    }
    // Without a display name Qt shows the application's name in place of an empty title; an
    // empty display name leaves every title as the program wrote it, the empty one included.
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
    window_->setWindowTitle(TitleFromCaption(ToQString(caption)));
}

void QtWindow::AwaitClientGeometry(const QRect& client) {
    const QDeadlineTimer deadline(kWindowManagerWait);
    // Wakes the wait below when the window manager sends nothing.
    QTimer tick;
    tick.start(kWindowManagerPoll);
    while (window_ && window_->geometry() != client && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
}

std::int16_t QtWindow::GetWindowState() const {
    if (!window_) {
        return 0;
    }
    const Qt::WindowStates state = window_->windowState();
    if (state & Qt::WindowMinimized) {
        return static_cast<std::int16_t>(WindowState::Minimized);
    }
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return static_cast<std::int16_t>(WindowState::Maximized);
    }
    return static_cast<std::int16_t>(WindowState::Normal);
}

bool QtWindow::SetWindowState(std::int16_t state) {
    if (!window_) {
        return false;
    }
    const Qt::WindowStates current = window_->windowState() & ~Qt::WindowActive;
    switch (static_cast<WindowState>(state)) {
        case WindowState::Normal: {
            const bool maximisedBeneath = window_->isVisible() &&
                                          current.testFlag(Qt::WindowMinimized) &&
                                          current.testFlag(Qt::WindowMaximized);
            const QRect normal = window_->normalGeometry();
            window_->setWindowState(Qt::WindowNoState);
            // The window manager gives the normal frame back a moment later; whoever restores
            // the window reads that frame at once.
            if (maximisedBeneath) {
                AwaitClientGeometry(normal);
            }
            return true;
        }
        case WindowState::Minimized:
            // Keeps a maximised window's state beneath, so that restoring it maximises again.
            window_->setWindowState(current | Qt::WindowMinimized);
            return true;
        case WindowState::Maximized:
            window_->setWindowState(Qt::WindowMaximized);
            return true;
    }
    return false;
}

void QtWindow::SetMousePointer(MousePointer pointer) {
    if (!window_) {
        return;
    }
    if (pointer == MousePointer::Hourglass) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

void QtWindow::Show() {
    if (window_) {
        window_->show();
    }
}

void QtWindow::BringToFront() {
    if (window_) {
        window_->raise();
        window_->activateWindow();
    }
}

void QtWindow::ShowModal() {
    if (!window_) {
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window_.data())) {
        dialog->setWindowModality(dialog->parentWidget() != nullptr ? Qt::WindowModal
                                                                    : Qt::ApplicationModal);
        dialog->exec();
        return;
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    connect(window_, &QObject::destroyed, &loop, &QEventLoop::quit);
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    if (window_ && window_->isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
}

void QtWindow::Unload() {
    if (window_) {
        window_->close();
    }
}

void QtWindow::SetTopmostBand(bool topmost) {
    if (!window_) {
        return;
    }
    // QWidget::setWindowFlags would re-create (and hide) the native window; the widget only
    // records the flag here, and the live native window is told directly.
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window_->overrideWindowFlags(flags);
    if (QWindow* handle = window_->windowHandle()) {
        handle->setFlags(flags);
    }
    if (!window_->isVisible()) {
        window_->show();
    } else if (!topmost) {
        // Out of the band, the window stands above every window that is not topmost.
        window_->raise();
    }
}

bool QtWindow::ActiveControlIsTextBox() const {
    QWidget* focus = window_ ? window_->focusWidget() : nullptr;
    return qobject_cast<ExactTextEdit*>(focus) != nullptr ||
           qobject_cast<QLineEdit*>(focus) != nullptr;
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            ApplyPendingOuter();
            FollowNormalSize();
            break;
        case QEvent::Hide:
            if (modalLoop_) {
                modalLoop_->quit();
            }
            break;
        default:
            break;
    }
    return false;
}

std::optional<int> QtWindow::PopupMenu(Menu& menu) {
    if (menu.onClick) {
        menu.onClick();
    }
    QMenu popup(window_);
    std::vector<QAction*> actions;
    for (const MenuItem& item : menu.items) {
        if (item.IsSeparator()) {
            actions.push_back(popup.addSeparator());
            continue;
        }
        QAction* action = popup.addAction(ToQString(item.caption));
        action->setEnabled(item.enabled);
        actions.push_back(action);
    }
    QAction* chosen = popup.exec(QCursor::pos());
    for (std::size_t index = 0; index < actions.size(); ++index) {
        if (chosen != nullptr && actions[index] == chosen) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

void QtWindow::SetIconFrom(const Window& source) {
    const auto* qtSource = dynamic_cast<const QtWindow*>(&source);
    if (window_ && qtSource != nullptr && qtSource->window_) {
        window_->setWindowIcon(qtSource->window_->windowIcon());
    }
}

}  // namespace platform::qt
