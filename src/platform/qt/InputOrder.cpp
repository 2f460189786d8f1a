#include "platform/qt/InputOrder.h"

#include <qpa/qwindowsysteminterface.h>

namespace platform::qt {

void DeliverInputInArrivalOrder() {
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
}

}  // namespace platform::qt
