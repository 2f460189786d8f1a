/*
 * Sees each raw X event before Qt reads it, and flushes Qt's queued window-system events before a
 * key press. The filter never swallows an event.
 */
#include "platform/qt/InputOrder.h"

#include <xcb/xcb.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>

namespace platform::qt {

namespace {

class QueuedEventsBeforeKeys : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        // Only the xcb backend reports this event type, so on any other backend every event passes
        // through untouched.
        if (eventType == "xcb_generic_event_t" &&
            IsKeyPress(*static_cast<xcb_generic_event_t*>(message))) {
            QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
        }
        return false;
    }

private:
    static bool IsKeyPress(const xcb_generic_event_t& event) {
        // The high bit only tells that another client sent the event.
        return (event.response_type & 0x7f) == XCB_KEY_PRESS;
    }
};

}  // namespace

void DeliverInputInArrivalOrder() {
    // Static, so that the filter outlives every event the application goes on to read.
    static QueuedEventsBeforeKeys filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace platform::qt
