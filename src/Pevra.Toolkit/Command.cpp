/*
 * Asks the condition afresh on every call before running the action.
 */
#include "Command.h"

namespace Pevra {

void Command::Execute(const QVariant& parameter)
{
    if (CanExecute())
        _action(parameter);
}

} // namespace Pevra

#include "moc_Command.cpp"
