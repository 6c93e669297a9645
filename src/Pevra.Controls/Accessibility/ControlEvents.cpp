#include "ControlEvents.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace Pevra {

namespace {

bool IsNotice(QAccessible::Role role)
{
    return role == QAccessible::AlertMessage || role == QAccessible::Notification;
}

} // namespace

void ControlEvents::Watch(QQuickItem* item, QAccessibleInterface* interface)
{
    new ControlEvents(item, interface);
}

ControlEvents::ControlEvents(QQuickItem* item, QAccessibleInterface* interface) : QObject(item), _item(item)
{
    const bool followsChecked = _follow("selected", "_checkedChanged()");
    const bool followsHighlight = _follow("highlightedEntry", "_highlightChanged()");
    if (item->metaObject()->indexOfProperty("accessibleRole") < 0) {
        if (!followsChecked && !followsHighlight)
            deleteLater();
        return;
    }
    // Whether it is a notice is asked as it changes: the item may be still in the making.
    _shown = _shownNotice(interface);
    connect(item, &QQuickItem::visibleChanged, this, &ControlEvents::_noticeChanged);
    // Queued: making the item's accessible properties would ask for the interface that is being made.
    QMetaObject::invokeMethod(
        this,
        [this] {
            auto* attached = qmlAttachedPropertiesObject<QQuickAccessibleAttached>(_item);
            connect(qobject_cast<QQuickAccessibleAttached*>(attached), &QQuickAccessibleAttached::nameChanged, this,
                    &ControlEvents::_noticeChanged);
        },
        Qt::QueuedConnection);
}

bool ControlEvents::_follow(const char* property, const char* slot)
{
    const auto* type = _item->metaObject();
    const auto index = type->indexOfProperty(property);
    if (index < 0 || !type->property(index).hasNotifySignal())
        return false;
    const auto* receiver = metaObject();
    const auto method = receiver->method(receiver->indexOfSlot(slot));
    return connect(_item, type->property(index).notifySignal(), this, method);
}

// Only of a check that the item's interface tells: a plain button that is drawn as selected has none to change.
void ControlEvents::_checkedChanged()
{
    auto* interface = QAccessible::queryAccessibleInterface(_item);
    if (!interface || !interface->state().checkable)
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(_item, changed);
    QAccessible::updateAccessibility(&event);
}

// The keyboard's focus stays on the drop-down, which moves its list's highlight. Queued: the list may be still
// making the entry.
void ControlEvents::_highlightChanged()
{
    const QPointer entry = _item ? _item->property("highlightedEntry").value<QQuickItem*>() : nullptr;
    const auto focus = [entry] {
        if (!entry)
            return;
        QAccessibleEvent event(entry, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    };
    QMetaObject::invokeMethod(this, focus, Qt::QueuedConnection);
}

// Queued, so that the notice's text and whether it shows have both settled: a page that clears its notice and sets it
// again at once has shown it anew.
void ControlEvents::_noticeChanged()
{
    if (std::exchange(_isAnnouncing, true))
        return;
    QMetaObject::invokeMethod(this, &ControlEvents::_announce, Qt::QueuedConnection);
}

void ControlEvents::_announce()
{
    _isAnnouncing = false;
    if (!_item)
        return;
    const auto notice = _shownNotice(QAccessible::queryAccessibleInterface(_item));
    // Qt Quick has told of a notice that came into view; one that changes in view is told here as shown again.
    if (!notice.isEmpty() && !_shown.isEmpty() && notice != _shown) {
        QAccessibleEvent event(_item, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
    _shown = notice;
}

QString ControlEvents::_shownNotice(QAccessibleInterface* interface) const
{
    const bool shows = interface && _item->isVisible() && IsNotice(interface->role());
    return shows ? interface->text(QAccessible::Name) : QString();
}

} // namespace Pevra

#include "moc_ControlEvents.cpp"
