/*
 * Filters the item's events and turns an Enter press into a step along the focus chain.
 */
#include "TabOnEnter.h"

#include "EnterKey.h"

namespace Pevra {

void TabOnEnter::componentComplete()
{
    if (auto* item = AssociatedObject())
        item->installEventFilter(this);
}

bool TabOnEnter::eventFilter(QObject*, QEvent* event)
{
    if (!_isEnabled || !IsEnterPress(event))
        return false;
    if (auto* next = AssociatedObject()->nextItemInFocusChain())
        next->forceActiveFocus(Qt::TabFocusReason);
    // Swallowed even when there is no next item.
    return true;
}

} // namespace Pevra

#include "moc_TabOnEnter.cpp"
