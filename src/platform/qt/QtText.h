#pragma once

#include <QString>
#include <QStringView>

#include "platform/Text.h"

namespace platform::qt {

// The program's texts and Qt's strings are both UTF-16: conversions copy code units as they are.
inline QString ToQString(TextView text) {
    return QStringView(text).toString();
}

inline Text ToText(QStringView text) {
    return Text(reinterpret_cast<const char16_t*>(text.utf16()),
                static_cast<std::size_t>(text.size()));
}

}  // namespace platform::qt
