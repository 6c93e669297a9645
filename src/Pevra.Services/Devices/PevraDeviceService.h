#pragma once

#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Services/SignedInServiceBase.h"

namespace Pevra {

/// The device and history requests of the clients API.
class PevraDeviceService : public IPevraDeviceService, public SignedInServiceBase
{
public:
    PevraDeviceService(std::shared_ptr<IConfigurationService> configurationService,
                       std::shared_ptr<ISessionService> sessionService);

    Task<std::vector<std::shared_ptr<PevraDevice>>> List() override;
    Task<std::optional<std::vector<std::shared_ptr<PevraDevice>>>> ListIfRead() override;
    Task<std::vector<HistoryEntry>> History() override;
    Task<std::vector<HistoryEntry>> History(qint64 id) override;
    Task<std::vector<HistoryEntry>> PagedHistory(int count, std::optional<quint64> olderThanId) override;
    Task<std::vector<HistoryEntry>> PagedHistory(qint64 id, int count, std::optional<quint64> olderThanId) override;
    Task<> Update(std::shared_ptr<PevraDevice> device) override;
    Task<> UpdateLocation(std::shared_ptr<PevraDevice> device) override;
    Task<> Delete(qint64 id) override;
    Task<> SubscribeAlerts(qint64 id) override;
    Task<> UnsubscribeAlerts(qint64 id) override;
    Task<> SubscribeMotions(qint64 id) override;
    Task<> UnsubscribeMotions(qint64 id) override;

private:
    Task<std::optional<std::vector<std::shared_ptr<PevraDevice>>>> _list();
    Task<std::vector<HistoryEntry>> _historyOrNothing(HttpRequest request, QString failure);
};

} // namespace Pevra
