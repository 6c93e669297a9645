#pragma once

#include "Pevra.App/Common/PevraAdaptiveViewModelBase.h"
#include "Pevra.App/IDeviceSetupWorkflow.h"
#include "Pevra.App/ILinkModelService.h"
#include "Pevra.App/Navigation/MainNavigation.h"
#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Models/SubscriptionNotification.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// The home of a signed-in user: the menu for the account, beside the page that the menu has opened.
/// It hears of devices (as shared_ptrs), the Profile, the connection and billing notices through the messenger.
class MainViewModel : public PevraAdaptiveViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, AppVersion)
    PEVRA_PROPERTY(QString, Name)
    PEVRA_PROPERTY(QString, Email)
    PEVRA_PROPERTY(bool, HasInternetConnection, true)
    /// Nobody is signed in, as after the settings were deleted: there is neither a menu nor a page.
    PEVRA_PROPERTY(bool, IsLoggedOut)
    /// The modal frame shows a notice.
    PEVRA_PROPERTY(bool, ShowModal)
    /// On a phone the menu makes way for the pages that set a device up.
    PEVRA_PROPERTY(bool, IsMenuHidden)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(FollowLink, _followLink)
    PEVRA_COMMAND(Login, _login)
    PEVRA_COMMAND(DismissModal, _dismissModal)

    MainViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IConfigurationService> configurationService,
                  std::shared_ptr<IFrameLocator> frame, std::shared_ptr<ILinkModelService> linkModelService,
                  std::shared_ptr<ISessionService> sessionService,
                  std::shared_ptr<IAppMetadataService> appMetadataService,
                  std::shared_ptr<IUserHardwareService> userHardwareService,
                  std::shared_ptr<IDeviceSetupWorkflow> workflow,
                  std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                  std::shared_ptr<MainNavigation> mainNavigation);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

protected:
    Task<> FrameNavigated() override;
    std::shared_ptr<LinkModel> LinkFor(PageType page, const std::any& parameter) const override;

private:
    Task<> _load();
    Task<> _followLink(std::shared_ptr<LinkModel> link);
    void _login();
    void _dismissModal();

    void _listen();
    void _showProfile(const Profile& profile);
    void _showLinks();
    void _showDevice(const std::shared_ptr<PevraDevice>& device);
    void _showNotice(const SubscriptionNotification& notice);

    const std::shared_ptr<ILinkModelService> _linkModelService;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IAppMetadataService> _appMetadataService;
    const std::shared_ptr<IUserHardwareService> _userHardwareService;
    const std::shared_ptr<IDeviceSetupWorkflow> _workflow;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    const std::shared_ptr<MainNavigation> _mainNavigation;
    bool _hasPartners = false;
    /// An answer that trickles in never stalls, and the menu may not wait for it for ever.
    Timer _linksWithoutDevices{5s, [this] {
                                   _linksWithoutDevices.Stop();
                                   _showLinks();
                               }};
};

} // namespace Pevra
