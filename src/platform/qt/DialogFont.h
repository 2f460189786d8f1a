#pragma once

#include <QFont>

namespace platform::qt {

// The toolkit's default face at a classic dialog's size in points, regular, with every
// attribute set so that a widget given it inherits nothing of its parent's font. The dialogs'
// places in twips were drawn for their font's size, in a face seldom found here: in the
// default face at that size, every caption fits its control.
QFont ClassicDialogFont(double points);

}  // namespace platform::qt
