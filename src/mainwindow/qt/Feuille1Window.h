#pragma once

#include <QFrame>
#include <QPushButton>
#include <QWidget>

#include "commands/qt/KeyPreview.h"
#include "mainwindow/Feuille1.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/ScreenChanges.h"

namespace mainwindow::qt {

// The main window as Qt widgets: the note box above a bar that holds the "©" and Quit
// buttons. It builds the controls, hands them to Feuille1 as platform controls, and turns Qt
// events into Feuille1's handlers; every decision is Feuille1's.
class Feuille1Window : public QWidget {
    Q_OBJECT

public:
    Feuille1Window(platform::Services services, ProgramState& state, SecondaryWindows windows);

    // Raises the initialise and load events: the start-up sequence, which shows the window.
    void Start();

    // A termination signal or the session's end: the shutdown sequence runs and the program
    // ends, whatever it could save.
    void CloseForSystem();

    // True once the window was unloaded: the shutdown sequence has run and the program ends.
    bool Unloaded() const { return logic_.Unloaded(); }
    // An unloaded window never shows again, whatever the code that was running when the
    // program ended still asks on its way out.
    void setVisible(bool visible) override;

    Feuille1& Logic() { return logic_; }
    platform::qt::QtTextBox& Note() { return note_; }
    platform::qt::QtWindow& Form() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void WireEvents();
    void ScreensChanged();

    platform::qt::ExactTextEdit* texte1_;
    QFrame* barreBoutons_;
    QPushButton* commandeCopyright_;
    QPushButton* commandeQuitter_;

    platform::qt::QtWindow form_;
    platform::qt::QtTextBox note_;
    platform::qt::QtContainer bar_;
    platform::qt::QtControl copyright_;
    platform::qt::QtControl quit_;
    Feuille1 logic_;
    commands::qt::KeyPreview keyPreview_;
    // Screens attached, removed or changed.
    platform::qt::ScreenChanges screenChanges_{[this] { ScreensChanged(); }, this};
};

}  // namespace mainwindow::qt
