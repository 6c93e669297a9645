#pragma once

#include "TriggerAction.h"

#include "Pevra.Toolkit/Command.h"

#include <QPointer>

namespace Pevra {

/// Runs a command for its item: `onClicked: action.Invoke()`.
class InvokeCommandAction : public TriggerAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* command READ _getCommand WRITE _setCommand NOTIFY commandChanged)
    Q_PROPERTY(QVariant commandParameter MEMBER _commandParameter NOTIFY commandParameterChanged)
    /// There is a command, and it cannot execute now.
    Q_PROPERTY(bool blocked READ _isBlocked NOTIFY blockedChanged)

public:
    /// Tells whether the command ran: it does not when it cannot execute or the item is hidden.
    Q_INVOKABLE bool Invoke();

Q_SIGNALS:
    void commandChanged();
    void commandParameterChanged();
    void blockedChanged();

private:
    QObject* _getCommand() const { return _command; }
    void _setCommand(QObject* command);
    bool _isBlocked() const { return _command && !_command->CanExecute(); }

    QPointer<Command> _command;
    QVariant _commandParameter;
};

} // namespace Pevra
