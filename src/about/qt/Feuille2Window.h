#pragma once

#include <QDialog>

#include "about/AboutBox.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtLine.h"
#include "platform/qt/QtWindow.h"

class QPushButton;

namespace about::qt {

// The about box as Qt widgets: a fixed-size dialog "CopyRight" holding the OK button and the
// light grey panel with the credit label and its four relief lines. It builds the controls
// with their design-time look and hands them to Feuille2; every decision is Feuille2's.
class Feuille2Window : public QDialog, public AboutBox {
public:
    Feuille2Window(QWidget* parent, const platform::Window& mainForm);

    Feuille2& Logic() override { return logic_; }

    QPushButton* OkButton() const { return commandeOk_; }
    QWidget* Panel() const { return obj_; }
    platform::qt::QtLabel* Label() const { return etiquette1_; }
    platform::qt::QtLine* Line(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();

    QPushButton* commandeOk_;
    QWidget* obj_;
    platform::qt::QtLabel* etiquette1_;
    platform::qt::QtLine* l1_;
    platform::qt::QtLine* l2_;
    platform::qt::QtLine* l3_;
    platform::qt::QtLine* l4_;

    platform::qt::QtWindow form_;
    platform::qt::QtCommandButton ok_;
    platform::qt::QtControl objControl_;
    Feuille2 logic_;
};

// Builds each about box as a dialog over the main window `mainForm`: modal for it, and kept
// above it by the window manager.
std::unique_ptr<AboutBox> BuildAboutBox(const platform::Window& mainForm);

}  // namespace about::qt
