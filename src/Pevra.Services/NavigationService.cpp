#include "NavigationService.h"

#include "Pevra.Platform/ApplicationView.h"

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
    // Also on a handset: Linux handsets have no back key, so the title bar's button is the only way back.
    ApplicationView::Current().IsBackButtonVisible = isVisible;
}

} // namespace Pevra
