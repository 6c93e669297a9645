#include "PevraDeviceService.h"

#include "DeviceForms.h"
#include "DeviceJson.h"
#include "EventJson.h"
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Logged.h"

namespace Pevra {

PevraDeviceService::PevraDeviceService(std::shared_ptr<IConfigurationService> configurationService,
                                       std::shared_ptr<ISessionService> sessionService)
    : SignedInServiceBase("PevraDeviceService", std::move(configurationService), std::move(sessionService))
{}

Task<std::vector<std::shared_ptr<PevraDevice>>> PevraDeviceService::List()
{
    co_return (co_await ListIfRead()).value_or(std::vector<std::shared_ptr<PevraDevice>>{});
}

Task<std::optional<std::vector<std::shared_ptr<PevraDevice>>>> PevraDeviceService::ListIfRead()
{
    // An answer that cannot be read is no more use than none, and the callers are pages and refreshes.
    return Logged(*this, _log, "Exception in porchlet list", _list(), std::nullopt);
}

Task<std::vector<HistoryEntry>> PevraDeviceService::History()
{
    return _historyOrNothing(Query("GET", "porchlets/history"), "Exception getting history");
}

Task<std::vector<HistoryEntry>> PevraDeviceService::History(qint64 id)
{
    co_return Read::Objects(co_await RequestArray(Query("GET", Format("porchlets/{0}/history", id))), ReadHistoryEntry);
}

Task<std::vector<HistoryEntry>> PevraDeviceService::PagedHistory(int count, std::optional<quint64> olderThanId)
{
    const RequestParams page{{"limit", count}, {"older_than", olderThanId}};
    return _historyOrNothing(Query("GET", "porchlets/history", page), "Exception pulling history");
}

Task<std::vector<HistoryEntry>> PevraDeviceService::PagedHistory(qint64 id, int count,
                                                                 std::optional<quint64> olderThanId)
{
    const RequestParams page{{"limit", count}, {"older_than", olderThanId}};
    return _historyOrNothing(Query("GET", Format("porchlets/{0}/history", id), page),
                             "Exception pulling device history");
}

Task<> PevraDeviceService::Update(std::shared_ptr<PevraDevice> device)
{
    co_await Request(Form("PUT", Format("porchlets/{0}", device->Id), SettingsForm(*device)));
}

Task<> PevraDeviceService::UpdateLocation(std::shared_ptr<PevraDevice> device)
{
    const auto location = LocationForm("porchlet", device->Address, device->Longitude, device->Latitude);
    return Request(Form("PUT", Format("porchlets/{0}", device->Id), location));
}

Task<> PevraDeviceService::Delete(qint64 id)
{
    return Request(Form("DELETE", Format("porchlets/{0}", id)));
}

Task<> PevraDeviceService::SubscribeAlerts(qint64 id)
{
    return Request(Form("POST", Format("porchlets/{0}/subscribe", id)));
}

Task<> PevraDeviceService::UnsubscribeAlerts(qint64 id)
{
    return Request(Form("POST", Format("porchlets/{0}/unsubscribe", id)));
}

Task<> PevraDeviceService::SubscribeMotions(qint64 id)
{
    return Request(Form("POST", Format("porchlets/{0}/motions_subscribe", id)));
}

Task<> PevraDeviceService::UnsubscribeMotions(qint64 id)
{
    return Request(Form("POST", Format("porchlets/{0}/motions_unsubscribe", id)));
}

Task<std::optional<std::vector<std::shared_ptr<PevraDevice>>>> PevraDeviceService::_list()
{
    const auto answer = co_await RequestObject(Query("GET", "pevra_devices"));
    std::vector<std::shared_ptr<PevraDevice>> devices;
    for (const std::string_view group : {"porchlets", "authorized_porchlets", "chimes", "mounto_cams"}) {
        for (auto& device : Read::Objects(Read::Array(answer, group), group == "chimes" ? ReadChime : ReadPorchlet))
            devices.push_back(std::make_shared<PevraDevice>(std::move(device)));
    }
    co_return devices;
}

Task<std::vector<HistoryEntry>> PevraDeviceService::_historyOrNothing(HttpRequest request, QString failure)
{
    try {
        co_return Read::Objects(co_await RequestArray(request), ReadHistoryEntry);
    } catch (const std::exception& error) {
        _log.Error(error, failure);
    }
    co_return {};
}

} // namespace Pevra
