/*
 * Checks the Qt text box adapter over an ExactTextEdit against the text-box contract, counting the
 * editor's changed signal as the box's change event.
 */
#include "TextBoxContract.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/exacttext/ExactTextEdit.h"

namespace {

TEST(TextBoxContract, QtTextBox) {
    platform::qt::ExactTextEdit edit;
    platform::qt::QtTextBox box(edit);
    contract::CheckStartingLook(box);
    int changes = 0;
    // Connected only after the starting look is checked, so only the steps' changes are counted.
    QObject::connect(&edit, &platform::qt::ExactTextEdit::changed, [&changes] { ++changes; });
    contract::CheckTextBoxSteps(box, changes);
}

}  // namespace
