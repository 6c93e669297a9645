/*
 * Forwards the current view's size and orientation to markup. No size is stored: each read asks
 * the view afresh, and the forwarded signals tell bindings when to read again.
 */
#include "LiveDimensions.h"

#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Toolkit/ServiceLocator.h"

namespace Pevra {

LiveDimensions::LiveDimensions() : _isPhone(ServiceLocator::Get<IUserHardwareService>()->IsPhone())
{
    const auto* view = &ApplicationView::Current();
    connect(view, &ApplicationView::sizeChanged, this, &LiveDimensions::sizeChanged);
    // Only a turn can change the minimum, because _isPhone is fixed at construction.
    connect(view, &ApplicationView::orientationChanged, this, &LiveDimensions::minimumChanged);
}

double LiveDimensions::Width() const
{
    return ApplicationView::Current().Bounds().width();
}

double LiveDimensions::Height() const
{
    return ApplicationView::Current().Bounds().height();
}

bool LiveDimensions::_isLandscapePhone() const
{
    return _isPhone && ApplicationView::Current().IsLandscape();
}

} // namespace Pevra

#include "moc_LiveDimensions.cpp"
