#pragma once

#include "Pevra.App/Models/LinkModel.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "PevraViewModelBase.h"

namespace Pevra {

struct CollapseSidebarRequest;
struct NavigationEvent;

/// The view model of a page with a side menu, which MenuShell draws. In a wide window the menu stands beside the
/// content and is open or closed as the user last left it; in a narrow one it covers the content while it is open.
class PevraAdaptiveViewModelBase : public PevraViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool IsWideLayout READ IsWideLayout NOTIFY layoutChanged)

public:
    /// Changed through SetMenuOpen, which remembers the choice.
    PEVRA_PROPERTY(bool, IsMenuOpen)
    PEVRA_LIST(std::shared_ptr<LinkModel>, Links)
    PEVRA_COMMAND(ToggleMenuOpen, _toggleMenuOpen)
    /// To be executed after each navigation of the inner frame: the menu marks the link of the page that shows.
    PEVRA_COMMAND(FrameLoaded, FrameNavigated)

    PevraAdaptiveViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                               std::shared_ptr<IConfigurationService> configurationService);

    static bool IsWideLayout();

Q_SIGNALS:
    void layoutChanged();

protected:
    virtual Task<> FrameNavigated();
    /// The link that stands for the page, or none for a page that lies beyond its link and keeps the mark where it
    /// is. A link to the page itself is found here.
    virtual std::shared_ptr<LinkModel> LinkFor(PageType page, const std::any& parameter) const;

    void SetMenuOpen(bool isOpen);
    /// Opens or closes the menu as the layout and the remembered choice have it.
    void ResetSidebar();

private:
    void _toggleMenuOpen();
    void _onCollapseRequest(const CollapseSidebarRequest& request);
    void _onNavigation(const NavigationEvent& event);
    void _onResized();

    const std::shared_ptr<IConfigurationService> _configurationService;
    bool _wasWide = IsWideLayout();
    /// The page that shows has asked for the whole width.
    bool _isCollapsed = false;
};

} // namespace Pevra
