#pragma once

#include "Pevra.App/Common/PevraAdaptiveViewModelBase.h"
#include "Pevra.App/ILinkModelService.h"
#include "Pevra.App/Navigation/DeviceNavigation.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// The hub of one doorbell or camera: its name, picture and power over the menu of its own pages, which open beside it.
/// It follows the changes that those pages announce on the messenger.
class DeviceViewModel : public PevraAdaptiveViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, DeviceName)
    PEVRA_PROPERTY(QString, DeviceId)
    PEVRA_PROPERTY(QString, IconPath)
    /// One of IconSets::Batteries. It and the read-out are empty for a device that has no power to tell of.
    PEVRA_PROPERTY(QString, BatteryIcon)
    PEVRA_PROPERTY(QString, BatteryPercent)
    PEVRA_COMMAND(FollowLink, _followLink)

    DeviceViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                    std::shared_ptr<IConfigurationService> configurationService,
                    std::shared_ptr<ILinkModelService> linkModelService,
                    std::shared_ptr<ISessionService> sessionService,
                    std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                    std::shared_ptr<DeviceNavigation> deviceNavigation);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _followLink(std::shared_ptr<LinkModel> link);

    void _show(std::shared_ptr<PevraDevice> device);
    void _showLinks();
    void _showBattery();
    Task<> _refreshVoiceCommands();

    const std::shared_ptr<ILinkModelService> _linkModelService;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    const std::shared_ptr<DeviceNavigation> _deviceNavigation;
    std::shared_ptr<PevraDevice> _model;
};

} // namespace Pevra
