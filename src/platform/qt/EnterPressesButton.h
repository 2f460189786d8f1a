#pragma once

#include <QObject>

class QAbstractButton;

namespace platform::qt {

// A command button that holds the keyboard focus is pressed by Enter as well as by Space,
// whether or not it is its window's default button. Qt's own buttons answer Enter only as a
// dialog's default; this gives the rule to any button it watches.
class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QObject* parent = nullptr) : QObject(parent) {}

    void Watch(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
