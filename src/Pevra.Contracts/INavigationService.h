#pragma once

#include <QColor>
#include <QString>

namespace Pevra {

/// The window's title bar and its back button.
class INavigationService
{
public:
    virtual ~INavigationService() = default;

    virtual void PageTitle(const QString& text) = 0;
    virtual void ResetPageTitle() = 0;
    virtual void PageTitleColor(const QColor& background, const QColor& foreground) = 0;
    virtual void ShowBackButton() = 0;
    virtual void HideBackButton() = 0;
};

} // namespace Pevra
