#pragma once

#include "Pevra.Models/PevraPlusPartner.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// The partner services, and which devices each may use. A change that is refused is logged, and fails.
class IPevraPlusService
{
public:
    virtual ~IPevraPlusService() = default;

    virtual Task<std::vector<PevraPlusPartner>> GetPartners() = 0;
    /// None when there is no such partner; a blank one, with the id 0, when the list cannot be read.
    virtual Task<std::optional<PevraPlusPartner>> GetPartner(QString partnerId) = 0;
    /// Hands the partner's authorisation code to the cloud.
    virtual Task<> AuthorizePartner(QString partnerId, QString authKey) = 0;
    virtual Task<> UnAuthorizePartner(QString partnerId) = 0;
    virtual Task<> IntegrateDevice(QString partnerId, QString deviceId) = 0;
    virtual Task<> RemoveDeviceIntegration(QString partnerId, QString deviceId) = 0;
    virtual Task<> IntegrateAllDevices(QString partnerId) = 0;
    virtual Task<> RemoveAllDeviceIntegration(QString partnerId) = 0;
};

} // namespace Pevra
