#pragma once

#include <QQuickItem>

namespace Pevra {

/// Works around a fault of Qt 6.4. A nested layout whose content changes size before the outer layout is complete,
/// as wrapping text does, waits for ever to be laid out again: it counts on the outer one, which never heard of it.
class NestedLayouts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Has the layouts around a new item laid out afresh, once they are all complete.
    Q_INVOKABLE void Refresh(QQuickItem* item) const;
};

} // namespace Pevra
