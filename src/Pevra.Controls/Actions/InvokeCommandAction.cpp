#include "InvokeCommandAction.h"

namespace Pevra {

bool InvokeCommandAction::Invoke()
{
    const auto* item = AssociatedObject();
    if (!_command || !_command->CanExecute() || !item || !item->isVisible())
        return false;
    // A copy, since the command may change the binding that the parameter came from.
    _command->Execute(QVariant(_commandParameter));
    return true;
}

void InvokeCommandAction::_setCommand(QObject* command)
{
    if (_command)
        _command->disconnect(this);
    _command = qobject_cast<Command*>(command);
    if (_command)
        connect(_command, &Command::canExecuteChanged, this, &InvokeCommandAction::blockedChanged);
    Q_EMIT commandChanged();
    Q_EMIT blockedChanged();
}

} // namespace Pevra

#include "moc_InvokeCommandAction.cpp"
