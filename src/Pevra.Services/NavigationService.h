#pragma once

#include "Pevra.Contracts/INavigationService.h"

namespace Pevra {

/// Sets the window's title, title bar and back button.
class NavigationService : public INavigationService
{
public:
    void PageTitle(const QString& text) override;
    void ResetPageTitle() override;
    void PageTitleColor(const QColor& background, const QColor& foreground) override;
    void ShowBackButton() override;
    void HideBackButton() override;

private:
    void _setBackButtonVisible(bool isVisible);
};

} // namespace Pevra
