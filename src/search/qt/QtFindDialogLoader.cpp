/*
 * Builds a fresh Qt find dialog at each call, standing over the owner's widget when the owner is a
 * Qt window, and ownerless otherwise.
 */
#include "search/qt/QtFindDialogLoader.h"

#include "platform/qt/QtWindow.h"
#include "search/qt/FrmFindWindow.h"

namespace search::qt {

std::unique_ptr<FindDialogWindow> QtFindDialogLoader::Build(const platform::Window& owner) {
    const auto* qtOwner = dynamic_cast<const platform::qt::QtWindow*>(&owner);
    return std::make_unique<FrmFindWindow>(qtOwner != nullptr ? qtOwner->window() : nullptr);
}

}  // namespace search::qt
