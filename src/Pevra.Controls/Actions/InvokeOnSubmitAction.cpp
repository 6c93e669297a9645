/*
 * Filters the item's events, and swallows an Enter press only when Invoke() ran the command.
 */
#include "InvokeOnSubmitAction.h"

#include "EnterKey.h"

namespace Pevra {

void InvokeOnSubmitAction::componentComplete()
{
    if (auto* item = AssociatedObject())
        item->installEventFilter(this);
}

bool InvokeOnSubmitAction::eventFilter(QObject*, QEvent* event)
{
    return IsEnterPress(event) && Invoke();
}

} // namespace Pevra

#include "moc_InvokeOnSubmitAction.cpp"
