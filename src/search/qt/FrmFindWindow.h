#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/QtControl.h"
#include "platform/qt/QtLineEdit.h"
#include "platform/qt/QtWindow.h"
#include "search/FindDialogWindow.h"

namespace search::qt {

// The find dialog as Qt widgets: a fixed dialog without minimise and maximise boxes, its
// controls at their design-time places. It hands the controls to FrmFind as platform controls
// and turns Qt events into FrmFind's handlers; every decision is FrmFind's.
//
// Its showing, every way of closing it (Annuler, Esc, the close box, before it disappears)
// and Enter or Esc away from its buttons go to FrmFind, which decides what they do.
class FrmFindWindow : public QDialog, public FindDialogWindow {
    Q_OBJECT

public:
    // `owner` is the main window: the dialog stands over it and is modal for it.
    explicit FrmFindWindow(QWidget* owner);

    FrmFindControls Controls() override;
    void Connect(FrmFind& handlers) override;

    platform::qt::QtLineEdit& SearchBox() { return *text1_; }
    QPushButton& FindButton() { return *cmdFind_; }
    QPushButton& CancelButton() { return *cmdcancel_; }
    QCheckBox& MatchCaseBox() { return *chkCase_; }
    QRadioButton& Option(int index) { return index == 0 ? *optUp_ : *optDown_; }
    QGroupBox& DirectionFrame() { return *frame1_; }
    QLabel& SearchLabel() { return *label1_; }
    platform::qt::QtWindow& Form() { return form_; }

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void SetTabOrder();

    platform::qt::QtLineEdit* text1_;
    QPushButton* cmdFind_;
    QPushButton* cmdcancel_;
    QCheckBox* chkCase_;
    QGroupBox* frame1_;
    QRadioButton* optUp_;
    QRadioButton* optDown_;
    QLabel* label1_;

    platform::qt::QtWindow form_;
    platform::qt::QtCommandButton find_;
    platform::qt::QtCommandButton cancel_;
    platform::qt::QtCheckBox case_;
    platform::qt::QtOptionButton up_;
    platform::qt::QtOptionButton down_;
    platform::qt::QtControl label_;
    platform::qt::QtControl frame_;

    FrmFind* handlers_ = nullptr;
};

// Builds the find dialog anew at each opening, over the main window `owner`: modal for it, and
// kept above it by the window manager.
std::unique_ptr<FindDialogWindow> BuildFindDialog(const platform::Window& owner);

}  // namespace search::qt
