/*
 * Refreshes the devices, the billing notice and the events on load, by a timer and when the
 * network changes while the page is offline. Each refresh asks for internet access first and then
 * lets the device read decide whether the cloud answers. Good reads fill _lastSeen, and the page
 * falls back on it when a read is not possible. New devices, warnings and the connectivity also go
 * out through the messenger.
 */
#include "HistoryViewModel.h"

#include "Pevra.App/Models/NetworkConnectivityModel.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Models/DeviceKinds.h"

namespace Pevra {

HistoryViewModel::HistoryViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                   std::shared_ptr<IDingService> dingService, std::shared_ptr<IActivator> activator,
                                   std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                                   std::shared_ptr<INotificationService> notificationService,
                                   std::shared_ptr<ISessionService> sessionService,
                                   std::shared_ptr<IUserHardwareService> userHardwareService,
                                   std::shared_ptr<HistoryLoader> historyLoader, std::shared_ptr<PevraVideos> videos,
                                   std::shared_ptr<LastSeenActivity> lastSeen)
    : HistoryViewModelBase(std::move(messenger), std::move(frame), std::move(dingService), std::move(historyLoader),
                           std::move(videos)),
      _activator(std::move(activator)), _pevraDeviceService(std::move(pevraDeviceService)),
      _notificationService(std::move(notificationService)), _sessionService(std::move(sessionService)),
      _userHardwareService(std::move(userHardwareService)), _lastSeen(std::move(lastSeen))
{
    // A change of network while offline loads at once instead of waiting for the next tick.
    // Online, the timer alone is enough.
    connect(&_network, &NetworkInformation::networkStatusChanged, this, [this] {
        if (IsOffline)
            Load.Execute();
    });
}

void HistoryViewModel::Cleanup()
{
    // Both sources of new refreshes are cut before the base cleans up.
    _timer.Stop();
    _network.disconnect(this);
    HistoryViewModelBase::Cleanup();
}

Task<> HistoryViewModel::UpdateModels()
{
    if (!_sessionService->IsLoggedIn()) {
        _timer.Stop();
        co_return;
    }

    // What was seen belongs to one account. If it was kept for user 7 and user 9 is logged in now,
    // the assignment also empties the devices and the notice, so that nothing of user 7 shows.
    if (const auto profile = _sessionService->Profile(); profile && profile->Id != _lastSeen->UserId)
        *_lastSeen = {.UserId = profile->Id};

    const bool isOnline = co_await NetworkInformation::HasInternetAccess();
    // This tells of the internet only, not of the cloud; _updateHistory needs it to tell an empty
    // account from a missing connection.
    IsLoaded = isOnline;
    _messenger->Send(NetworkConnectivityModel{isOnline});
    if (!isOnline) {
        IsOffline = true;
        IsCloudOutOfReach = false;
        // What this page knew, or an earlier one in this run, is still the best there is.
        _showDevices(_lastSeen->Devices);
        _showNotice(_lastSeen->Notice);
        NoInternetConnection = History->IsEmpty() && _lastSeen->Devices.empty();
        HasNoResults = false;
        co_return;
    }

    NoInternetConnection = false;

    // The system may say that it is online while the cloud, or the network before it, does not answer. The list's
    // read tells which; any other failure of the step says nothing of it.
    const bool isReached = co_await Logged(*this, _log, "Error on UpdateModels Devices", _updateDevices(), true);
    // Both flags follow the device read alone. A failure of the notice or of the events below does
    // not turn the page offline.
    IsCloudOutOfReach = !isReached;
    IsOffline = !isReached;
    // A notice that cannot be read is no news: the last one stands.
    if (isReached)
        co_await Logged(*this, _log, "Error on UpdateModels Notification", _updateNotification());
    else
        _showNotice(_lastSeen->Notice);
    co_await Logged(*this, _log, "Error on UpdateModels history", _updateHistory());
    // Judged after the history step, so that events merged just now count. A single event or
    // remembered device is enough to keep the message away.
    NoInternetConnection = !isReached && History->IsEmpty() && _lastSeen->Devices.empty();
}

void HistoryViewModel::_refresh()
{
    // The caller has no task to await, so the work runs detached and a failure goes to the log.
    Spawn(Logged(*this, _log, "Error on refreshed UpdateModels()", _refreshAll()));
}

Task<> HistoryViewModel::_refreshAll()
{
    co_await UpdateModels();
    // Offline the list would come back empty: the one that shows is the last that was heard.
    if (!IsOffline)
        HistoryViewModelBase::_refresh();
}

Task<> HistoryViewModel::_load()
{
    const auto loading = Busy(IsLoading);
    co_await Logged(*this, _log, "Error on initial UpdateModels()", UpdateModels());
    // Started only after the first refresh has ended, so that no tick overlaps it.
    _timer.Start();
}

void HistoryViewModel::_selectedDeviceChanged(std::shared_ptr<PorchletModel> tile)
{
    if (!tile)
        return;
    // The tile that adds a device is tested first, since _showDevices gives it no device whose
    // kind could be read.
    if (tile->IsAddDevice)
        (_userHardwareService->IsPhone() ? _frame->Root() : _frame->Current())->Navigate(Pages::DeviceSetupStartPage);
    else if (DeviceKinds::IsChimeKind(tile->Model->Kind))
        _frame->Current()->Navigate(Pages::ChimeSettingsPage, tile->Model);
    else
        _frame->Root()->Navigate(Pages::DevicePage, tile->Model);
}

Task<> HistoryViewModel::_followNotification()
{
    if (!NotificationLink->isEmpty())
        co_await _activator->Go(NotificationLink);
}

Task<bool> HistoryViewModel::_updateDevices()
{
    const auto devices = co_await _pevraDeviceService->ListIfRead();
    // An empty list does not replace the remembered devices, yet it still counts as read: the
    // result is true and the page stays online.
    if (devices && !devices->empty())
        _lastSeen->Devices = *devices;
    _showDevices(devices ? *devices : _lastSeen->Devices);
    co_return devices.has_value();
}

void HistoryViewModel::_showDevices(const std::vector<std::shared_ptr<PevraDevice>>& devices)
{
    if (Devices.IsEmpty()) {
        const auto addTile = std::make_shared<PorchletModel>();
        addTile->IsAddDevice = true;
        Devices.Add(addTile);
    }
    for (const auto& device : devices) {
        const auto tile = PorchletModel::FromPorchlet(device);
        // A known tile is skipped together with its filters and its message, so a repeated refresh
        // announces only what is new.
        if (std::ranges::any_of(Devices, [&](const auto& known) { return *known == *tile; }))
            continue;
        // The place before the last keeps the adding tile at the end: with two devices and that
        // tile, the new one goes to index 2 and the adding tile moves to 3.
        Devices.Insert(Devices.Count() - 1, {tile});
        OfferFiltersFor(*device);
        _messenger->Send(device);
    }
}

Task<> HistoryViewModel::_updateNotification()
{
    // If the read throws, the guard hides the notice on the way out, while _lastSeen keeps the
    // former one.
    auto hide = qScopeGuard([this] { ShowNotification = false; });
    const auto notice = co_await _notificationService->Get();
    hide.dismiss();
    // Stored even when there is no notice, so that a withdrawn one does not come back offline.
    _lastSeen->Notice = notice;
    _showNotice(notice);
    // ShowNotification is true only if the notice holds a value, which makes the dereference
    // valid.
    if (ShowNotification)
        _messenger->Send(*notice);
}

void HistoryViewModel::_showNotice(const std::optional<SubscriptionNotification>& notice)
{
    ShowNotification = notice && !notice->Message.isEmpty() && notice->NotificationType == "warning";
    if (!ShowNotification)
        return;
    NotificationMessage = notice->Message;
    // Url goes before ActionLink. With both empty the link is empty and _followNotification does
    // nothing.
    NotificationLink = notice->Url.isEmpty() ? notice->ActionLink : notice->Url;
}

Task<> HistoryViewModel::_updateHistory()
{
    const auto newest = co_await _pevraDeviceService->History();
    History->MergeNewest(newest);
    // An empty answer means no results only online and with no events held: if 12 are held, they
    // stay and the list is reset as usual.
    HasNoResults = IsLoaded && newest.empty() && History->All().empty();
    if (!HasNoResults)
        ResetHistory();
}

} // namespace Pevra

#include "moc_HistoryViewModel.cpp"
