#pragma once

#include "Pevra.Contracts/IAdtService.h"
#include "Pevra.Services/SignedInServiceBase.h"

namespace Pevra {

/// The alarm partner, reached through the clients API. A failed request is logged and never thrown.
class AdtService : public SignedInServiceBase, public IAdtService
{
public:
    AdtService(std::shared_ptr<IConfigurationService> configurationService,
               std::shared_ptr<ISessionService> sessionService);

    Task<bool> GetLightStatus(QString dingId) override;
    Task<> TurnLightsOn(QString dingId) override;
    Task<bool> GetLockStatus(QString dingId) override;
    Task<> LockDoors(QString dingId) override;
    Task<bool> GetSystemStatus(QString dingId) override;
    Task<> ArmSystem(QString dingId) override;
    Task<PevraPlusPartnerCommand> ApiCommand(PevraPlusPartnerCommand command) override;
    std::vector<PevraPlusPartnerCommand> PopulateApiCommands(const PevraPlusPartner& partner,
                                                             const QString& dingId) override;

private:
    HttpRequest _requestOf(const PevraPlusPartnerCommand& command) const;
};

} // namespace Pevra
