/*
 * Keeps a side menu in step with the window's width, the remembered choice and the page that
 * shows. The toggle command and followed links go through SetMenuOpen, which records the choice in
 * a wide layout; collapse requests and changes of layout go through ResetSidebar, which works the
 * state out anew and records nothing. FrameNavigated moves the selection mark among Links after a
 * navigation.
 */
#include "PevraAdaptiveViewModelBase.h"

#include "AdaptiveBreakpoints.h"
#include "Pevra.App/Models/CollapseSidebarRequest.h"
#include "Pevra.App/Models/LinkMenuModel.h"
#include "Pevra.App/Models/NavigationEvent.h"
#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

PevraAdaptiveViewModelBase::PevraAdaptiveViewModelBase(std::shared_ptr<Messenger> messenger,
                                                       std::shared_ptr<IFrameLocator> frame,
                                                       std::shared_ptr<IConfigurationService> configurationService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _configurationService(std::move(configurationService))
{
    _messenger->Register<CollapseSidebarRequest>(this, [this](const auto& request) { _onCollapseRequest(request); });
    _messenger->Register<NavigationEvent>(this, [this](const auto& event) { _onNavigation(event); });
    connect(&ApplicationView::Current(), &ApplicationView::sizeChanged, this, &PevraAdaptiveViewModelBase::_onResized);
}

bool PevraAdaptiveViewModelBase::IsWideLayout()
{
    return ApplicationView::Current().Bounds().width() >= AdaptiveBreakpoints::Medium;
}

Task<> PevraAdaptiveViewModelBase::FrameNavigated()
{
    const auto* frame = _frame->Current();
    const auto shown = frame ? LinkFor(frame->CurrentPageType(), frame->CurrentParameter()) : nullptr;
    if (!shown)
        co_return;
    // Going back, or a page's own button, reaches pages that the menu did not open.
    for (const auto& link : Links) {
        link->IsSelected = link == shown;
        if (const auto menu = std::dynamic_pointer_cast<LinkMenuModel>(link)) {
            for (const auto& item : menu->Items)
                item->IsSelected = item == shown;
            // A menu's own mark follows its items and replaces the one set above, so the menu
            // stays marked while the page of one of its items shows.
            menu->IsSelected = menu->Items.IndexOf(shown) >= 0;
        }
    }
}

std::shared_ptr<LinkModel> PevraAdaptiveViewModelBase::LinkFor(PageType page, const std::any&) const
{
    return FindFirst(Links.Items(), [&](const auto& link) { return link->IsSelectable() && link->Page == page; })
        .value_or(nullptr);
}

void PevraAdaptiveViewModelBase::SetMenuOpen(bool isOpen)
{
    IsMenuOpen = isOpen;
    // A narrow window closes the menu whenever a plain link is followed; saving that would
    // overwrite the choice made for the wide layout. The key holds the closed state, hence the
    // negation: opening the menu stores false.
    if (IsWideLayout())
        _configurationService->SetBoolean(ConfigurationKeys::SideBarInitialStateClosed, !isOpen);
}

void PevraAdaptiveViewModelBase::ResetSidebar()
{
    // In a wide window with no collapse in force, a stored false opens the menu and a stored true
    // closes it. A narrow window or a collapsing page closes it whatever is stored.
    IsMenuOpen = IsWideLayout() && !_isCollapsed &&
                 !_configurationService->GetBoolean(ConfigurationKeys::SideBarInitialStateClosed);
}

void PevraAdaptiveViewModelBase::_toggleMenuOpen()
{
    SetMenuOpen(!IsMenuOpen);
    if (IsMenuOpen)
        return;
    // Submenus are folded along with the menu, so that it does not come back with them open.
    for (const auto& menu : LinkMenuModel::Among(Links.Items()))
        menu->IsOpen = false;
}

void PevraAdaptiveViewModelBase::_onCollapseRequest(const CollapseSidebarRequest& request)
{
    // A request with neither flag changes nothing. If both are set, Collapse wins, since only its
    // value is kept.
    if (!request.Collapse && !request.Resume)
        return;
    _isCollapsed = request.Collapse;
    ResetSidebar();
}

void PevraAdaptiveViewModelBase::_onNavigation(const NavigationEvent& event)
{
    // A link with a menu of its own leaves the side menu open, so that its items can be reached.
    if (!event.LinkModel->HasMenu() && !IsWideLayout())
        SetMenuOpen(false);
}

void PevraAdaptiveViewModelBase::_onResized()
{
    // The exchange stores the new layout and returns the old one, so only crossing the breakpoint
    // goes on. Without this, each small resize would undo a menu that the user has opened in a
    // narrow window.
    if (std::exchange(_wasWide, IsWideLayout()) == IsWideLayout())
        return;
    ResetSidebar();
    Q_EMIT layoutChanged();
}

} // namespace Pevra

#include "moc_PevraAdaptiveViewModelBase.cpp"
