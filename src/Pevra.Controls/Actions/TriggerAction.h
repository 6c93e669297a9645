#pragma once

#include <QQmlParserStatus>
#include <QQuickItem>

namespace Pevra {

/// A behaviour that markup gives an item by declaring it inside that item.
class TriggerAction : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

protected:
    /// The item that the action is declared in; none, after a warning, when that is not an item.
    QQuickItem* AssociatedObject() const;

    void classBegin() override {}
    void componentComplete() override {}
};

} // namespace Pevra
