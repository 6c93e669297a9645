#include "FocusControl.h"

namespace Pevra {

void FocusControl::componentComplete()
{
    connect(this, &FocusControl::whenChanged, this, &FocusControl::_focusSoon);
    _focusSoon();
}

// Queued: a new page is not in its window yet, and the change that set `when` may still have to enable the item.
void FocusControl::_focusSoon()
{
    const auto focus = [this] {
        if (auto* item = AssociatedObject(); item && _when)
            item->forceActiveFocus(_reason);
    };
    QMetaObject::invokeMethod(this, focus, Qt::QueuedConnection);
}

} // namespace Pevra

#include "moc_FocusControl.cpp"
