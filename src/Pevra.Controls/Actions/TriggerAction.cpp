/*
 * Takes the QObject parent as the item, and warns at each call when it is not one.
 */
#include "TriggerAction.h"

#include <QQmlInfo>

namespace Pevra {

QQuickItem* TriggerAction::AssociatedObject() const
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item)
        qmlWarning(this) << "An action must be declared inside an item";
    return item;
}

} // namespace Pevra

#include "moc_TriggerAction.cpp"
