#pragma once

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>

namespace Pevra {

/// Tells assistive tools of the changes that Qt Quick keeps to itself: a choice that is drawn as chosen, the
/// `highlightedEntry` that the arrows reach in an open drop-down list, and a notice whose text changes while it shows.
/// Qt Quick tells them only of a notice that comes into view.
class ControlEvents : public QObject
{
    Q_OBJECT

public:
    /// Once, as the item's accessible interface is made: no tool can wait for news of an item that it never asked of.
    static void Watch(QQuickItem* item, QAccessibleInterface* interface);

private:
    ControlEvents(QQuickItem* item, QAccessibleInterface* interface);

    Q_SLOT void _checkedChanged();
    Q_SLOT void _noticeChanged();
    Q_SLOT void _highlightChanged();

    bool _follow(const char* property, const char* slot);
    void _announce();
    QString _shownNotice(QAccessibleInterface* interface) const;

    QPointer<QQuickItem> _item;
    QString _shown;
    bool _isAnnouncing = false;
};

} // namespace Pevra
