#pragma once

#include "Pevra.App/Common/HistoryViewModelBase.h"
#include "Pevra.App/Common/LastSeenActivity.h"
#include "Pevra.App/Models/PorchletModel.h"
#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/INotificationService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Platform/NetworkInformation.h"
#include "Pevra.Toolkit/Logged.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// The activity page: the account's devices, its billing notice and the events of all devices, kept up to date once a
/// minute. What it learns it also tells the main page, through the messenger.
class HistoryViewModel : public HistoryViewModelBase
{
    Q_OBJECT

public:
    /// It only grows, and ends with the tile that adds a device.
    PEVRA_LIST(std::shared_ptr<PorchletModel>, Devices)
    /// The first refresh is running.
    PEVRA_PROPERTY(bool, IsLoading, true)
    /// The last refresh found the internet.
    PEVRA_PROPERTY(bool, IsLoaded)
    /// It did not, or the cloud did not answer: what shows is what was last heard.
    PEVRA_PROPERTY(bool, IsOffline)
    /// The internet was there but the cloud did not answer.
    PEVRA_PROPERTY(bool, IsCloudOutOfReach)
    /// It did not, and there are neither events nor devices to show instead.
    PEVRA_PROPERTY(bool, NoInternetConnection)
    PEVRA_PROPERTY(bool, ShowNotification)
    PEVRA_PROPERTY(QString, NotificationMessage)
    /// Where the notice leads; empty when it leads nowhere.
    PEVRA_PROPERTY(QString, NotificationLink)
    PEVRA_COMMAND(Load, _load)
    /// Takes the tile that the user chose.
    PEVRA_COMMAND(SelectedDeviceChanged, _selectedDeviceChanged)
    PEVRA_COMMAND(FollowNotification, _followNotification)

    HistoryViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                     std::shared_ptr<IDingService> dingService, std::shared_ptr<IActivator> activator,
                     std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                     std::shared_ptr<INotificationService> notificationService,
                     std::shared_ptr<ISessionService> sessionService,
                     std::shared_ptr<IUserHardwareService> userHardwareService,
                     std::shared_ptr<HistoryLoader> historyLoader, std::shared_ptr<PevraVideos> videos,
                     std::shared_ptr<LastSeenActivity> lastSeen);

    void Cleanup() override;

    /// One refresh. The devices, the notice and the events each fail on their own.
    Task<> UpdateModels();

private:
    void _refresh() override;
    /// The devices, the notice and, where the cloud answers, the list from its newest event.
    Task<> _refreshAll();
    Task<> _load();
    void _selectedDeviceChanged(std::shared_ptr<PorchletModel> tile);
    Task<> _followNotification();

    /// Whether the list could be read; the devices last heard of show when it could not.
    Task<bool> _updateDevices();
    void _showDevices(const std::vector<std::shared_ptr<PevraDevice>>& devices);
    Task<> _updateNotification();
    void _showNotice(const std::optional<SubscriptionNotification>& notice);
    Task<> _updateHistory();

    Logger _log{"HistoryViewModel"};
    const std::shared_ptr<IActivator> _activator;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    const std::shared_ptr<INotificationService> _notificationService;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IUserHardwareService> _userHardwareService;
    const std::shared_ptr<LastSeenActivity> _lastSeen;
    NetworkInformation _network;
    Timer _timer{1min, [this] { return Logged(*this, _log, "Error on timed UpdateModels()", UpdateModels()); }};
};

} // namespace Pevra
