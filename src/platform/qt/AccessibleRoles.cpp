/*
 * Marks a widget with a role through a dynamic property and, on the first call, installs a factory
 * that builds a QAccessibleWidget with that role for any widget carrying it.
 */
#include "platform/qt/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace platform::qt {

namespace {

constexpr char kRoleProperty[] = "papirelAccessibleRole";

QAccessibleInterface* WidgetWithItsRole(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    // A widget never passed to ExposeAs has no such property, and the null return leaves it to the
    // other factories.
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void ExposeAs(QWidget& widget, QAccessible::Role role) {
    // Factories installed later are asked first, before Qt's own for the widget's class.
    static const bool installed = [] {
        QAccessible::installFactory(WidgetWithItsRole);
        return true;
    }();
    static_cast<void>(installed);
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace platform::qt
