#include <QWidget>

#include <memory>

#include "WindowContract.h"
#include "platform/qt/QtWindow.h"

namespace {

// The widget outlives its adapter, as the main window's does.
struct OwnedWidget {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
};

class OwnedQtWindow : private OwnedWidget, public platform::qt::QtWindow {
public:
    OwnedQtWindow() : QtWindow(widget.get()) {}
};

TEST(WindowContract, QtWindow) {
    contract::CheckWindowRows([] { return std::make_unique<OwnedQtWindow>(); });
}

}  // namespace
