#pragma once

#include "Pevra.Models/PevraPlusPartner.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// The alarm partner's lights, locks and alarm, during an event.
class IAdtService
{
public:
    virtual ~IAdtService() = default;

    virtual Task<bool> GetLightStatus(QString dingId) = 0;
    virtual Task<> TurnLightsOn(QString dingId) = 0;
    virtual Task<bool> GetLockStatus(QString dingId) = 0;
    virtual Task<> LockDoors(QString dingId) = 0;
    virtual Task<bool> GetSystemStatus(QString dingId) = 0;
    virtual Task<> ArmSystem(QString dingId) = 0;
    /// Runs the command and gives it back with its outcome.
    virtual Task<PevraPlusPartnerCommand> ApiCommand(PevraPlusPartnerCommand pevraPlusPartnerCommand) = 0;
    /// The commands that are offered during the event's call.
    virtual std::vector<PevraPlusPartnerCommand> PopulateApiCommands(const PevraPlusPartner& partner,
                                                                     const QString& dingId) = 0;
};

} // namespace Pevra
