#include "NavigationService.h"

#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Toolkit/ServiceLocator.h"

namespace Pevra {

void NavigationService::PageTitle(const QString& text)
{
    ApplicationView::Current().Title = text;
}

void NavigationService::ResetPageTitle()
{
    PageTitle({});
}

void NavigationService::PageTitleColor(const QColor& background, const QColor& foreground)
{
    ApplicationView::Current().TitleBarBackground = background;
    ApplicationView::Current().TitleBarForeground = foreground;
}

void NavigationService::ShowBackButton()
{
    _setBackButtonVisible(true);
}

void NavigationService::HideBackButton()
{
    _setBackButtonVisible(false);
}

void NavigationService::_setBackButtonVisible(bool isVisible)
{
    if (!ServiceLocator::Get<IUserHardwareService>()->IsPhone())
        ApplicationView::Current().IsBackButtonVisible = isVisible;
}

} // namespace Pevra
