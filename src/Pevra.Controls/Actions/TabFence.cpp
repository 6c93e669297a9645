#include "TabFence.h"

#include <QtQuick/private/qquickitem_p.h>

namespace Pevra {

void TabFence::componentComplete()
{
    connect(this, &TabFence::enabledChanged, this, &TabFence::_apply);
    _apply();
}

// Qt Quick's own fence, which its popups put up.
void TabFence::_apply()
{
    if (auto* item = AssociatedObject())
        QQuickItemPrivate::get(item)->isTabFence = _isEnabled;
}

} // namespace Pevra

#include "moc_TabFence.cpp"
