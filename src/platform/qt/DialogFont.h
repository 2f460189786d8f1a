#pragma once

#include <QFont>

namespace platform::qt {

// The toolkit's default face at the classic 8-point dialog size, regular, with every attribute
// set so that a widget given it inherits nothing of its parent's font. The dialogs' places in
// twips were drawn for that size: at it, every caption fits its control.
QFont ClassicDialogFont();

}  // namespace platform::qt
