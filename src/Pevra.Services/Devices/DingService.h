#pragma once

#include "Pevra.Contracts/IDingService.h"
#include "Pevra.Services/SignedInServiceBase.h"

namespace Pevra {

/// The event and recording requests of the clients API.
class DingService : public IDingService, public SignedInServiceBase
{
public:
    DingService(std::shared_ptr<IConfigurationService> configurationService,
                std::shared_ptr<ISessionService> sessionService);

    QUrl RecordingUri(quint64 id) override;
    Task<std::optional<QUrl>> ShareUri(quint64 id) override;
    Task<Media> Recording(quint64 id) override;
    Task<std::vector<Ding>> Active() override;
    Task<std::optional<Ding>> Get(quint64 id) override;
    Task<bool> Delete(quint64 id) override;
    Task<> Hangup(quint64 id) override;
    Task<> Statistics(Pevra::Statistics statistics) override;
    Task<> InitiateVideoOnDemand(qint64 porchletId) override;
    Task<> KeepAlive(quint64 id) override;
};

} // namespace Pevra
