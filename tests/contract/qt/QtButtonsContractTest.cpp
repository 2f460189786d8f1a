/*
 * Checks the Qt command button, check box and option buttons against the buttons contract. The
 * widgets are children of one parent widget, which deletes them and makes the two radio buttons
 * one exclusive group. The adapters wrap those widgets. Clicks go through each widget's own
 * click(), so the toolkit's signals fire as they would for a user, and the lambdas count those
 * signals.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ButtonsContract.h"
#include "platform/qt/QtControl.h"

namespace {

// The toolkit's buttons in one parent, which makes the options one group, wired as the find
// dialog's builder wires them.
struct QtButtons : contract::ButtonsDriver {
    QtButtons() {
        QObject::connect(commandWidget, &QPushButton::clicked, [this] { ++commandClicks; });
        // toggled fires on every change of the check box, in either direction, so each click
        // counts once.
        QObject::connect(checkWidget, &QCheckBox::toggled, [this] { ++checkClicks; });
        // toggled fires both on and off, and adding `on` counts only turning on. Clicking Down
        // while Up is on adds 0 to Up and 1 to Down.
        QObject::connect(upWidget, &QRadioButton::toggled, [this](bool on) { upClicks += on; });
        QObject::connect(downWidget, &QRadioButton::toggled, [this](bool on) { downClicks += on; });
    }
    platform::CommandButton& Command() override { return command; }
    platform::CheckBox& Check() override { return check; }
    platform::OptionButton& Up() override { return up; }
    platform::OptionButton& Down() override { return down; }
    void ClickCommand() override { commandWidget->click(); }
    void ClickCheck() override { checkWidget->click(); }
    void ClickDown() override { downWidget->click(); }

    // Declared first so it exists when the widget initialisers below give it their children.
    QWidget parent;
    QPushButton* commandWidget = new QPushButton(QStringLiteral("&Quitter"), &parent);
    QCheckBox* checkWidget = new QCheckBox(QStringLiteral("Respecter la casse"), &parent);
    QRadioButton* upWidget = new QRadioButton(QStringLiteral("&Haut"), &parent);
    QRadioButton* downWidget = new QRadioButton(QStringLiteral("&Bas"), &parent);
    platform::qt::QtCommandButton command{commandWidget};
    platform::qt::QtCheckBox check{checkWidget};
    platform::qt::QtOptionButton up{upWidget};
    platform::qt::QtOptionButton down{downWidget};
};

TEST(ButtonsContract, Qt) {
    QtButtons buttons;
    contract::CheckButtonsSteps(buttons);
}

}  // namespace
