/*
 * Implements the Qt factory: a main window that is a Qt window gives its widget as the dialog's
 * parent, and any other window gives a parentless dialog.
 */
#include "about/qt/QtAboutBoxFactory.h"

#include "about/qt/Feuille2Window.h"
#include "platform/qt/QtWindow.h"

namespace about::qt {

std::unique_ptr<AboutBox> QtAboutBoxFactory::Create(const platform::Window& mainForm) {
    const auto* qtMainForm = dynamic_cast<const platform::qt::QtWindow*>(&mainForm);
    QWidget* parent = qtMainForm != nullptr ? qtMainForm->window() : nullptr;
    return std::make_unique<Feuille2Window>(parent, mainForm);
}

}  // namespace about::qt
