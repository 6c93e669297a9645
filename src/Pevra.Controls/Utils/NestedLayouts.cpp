#include "NestedLayouts.h"

namespace Pevra {
namespace {

bool IsLayout(const QQuickItem* item)
{
    return item && item->inherits("QQuickGridLayoutBase");
}

/// A layout has no public way to be marked as stale, but any change of its direction does it.
void Invalidate(QQuickItem* layout)
{
    const auto direction = layout->property("layoutDirection").value<Qt::LayoutDirection>();
    layout->setProperty("layoutDirection", direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setProperty("layoutDirection", direction);
}

/// What scrolls has no bearing on the layouts outside, which a new row of a list must not disturb.
void InvalidateOuterLayouts(QQuickItem* item)
{
    for (; item && !item->inherits("QQuickFlickable"); item = item->parentItem()) {
        if (IsLayout(item) && IsLayout(item->parentItem()))
            Invalidate(item->parentItem());
    }
}

} // namespace

void NestedLayouts::Refresh(QQuickItem* item) const
{
    QMetaObject::invokeMethod(item, [item] { InvalidateOuterLayouts(item); }, Qt::QueuedConnection);
}

} // namespace Pevra

#include "moc_NestedLayouts.cpp"
