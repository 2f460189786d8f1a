#include "LineEditContract.h"
#include "platform/qt/QtLineEdit.h"

namespace {

// The find dialog's builder takes textChanged() for the box's change event.
TEST(LineEditContract, QtLineEdit) {
    platform::qt::QtLineEdit box;
    int changes = 0;
    QObject::connect(&box, &QLineEdit::textChanged, [&changes] { ++changes; });
    contract::CheckLineEditSteps(box, changes);
}

}  // namespace
