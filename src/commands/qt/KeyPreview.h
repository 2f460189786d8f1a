#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QKeyEvent;

namespace commands::qt {

// Key preview for one window: every key press aimed at a widget of that window reaches the
// handler first, exactly once, as a virtual-key code and modifier bits, and is then delivered
// as if nothing had looked at it. The key is never consumed.
//
// Watches the whole application, because a key press goes to the focused widget, not to its
// window. An application filter sees a key press again for each parent it propagates to when
// a widget ignores it: the same event (same object, same time stamp) delivered to an ancestor
// of the widget it was last seen at is that propagation, wherever the handler moved the focus
// meanwhile, and is not previewed again.
class KeyPreview : public QObject {
public:
    using Handler = std::function<void(std::int16_t keyCode, std::int16_t shift)>;

    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPropagation(const QKeyEvent* key, const QWidget* receiver) const;
    void Remember(const QKeyEvent* key, QWidget* receiver);

    QPointer<QWidget> window_;
    Handler handler_;
    const QKeyEvent* lastKey_ = nullptr;
    quint64 lastTimestamp_ = 0;
    QPointer<QWidget> lastReceiver_;
};

}  // namespace commands::qt
