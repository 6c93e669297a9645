#pragma once

#include "Pevra.Models/PevraPlusPartner.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// The partner services, and which devices each may use.
class IPevraPlusService
{
public:
    virtual ~IPevraPlusService() = default;

    virtual Task<std::vector<PevraPlusPartner>> GetPartners() = 0;
    virtual Task<PevraPlusPartner> GetPartner(QString partnerId) = 0;
    /// Hands the partner's authorisation code to the cloud.
    virtual Task<> AuthorizePartner(QString partnerId, QString authKey) = 0;
    virtual Task<> UnAuthorizePartner(QString partnerId) = 0;
    virtual Task<> IntegrateDevice(QString partnerId, QString deviceId) = 0;
    virtual Task<> RemoveDeviceIntegration(QString partnerId, QString deviceId) = 0;
    virtual Task<> IntegrateAllDevices(QString partnerId) = 0;
    virtual Task<> RemoveAllDeviceIntegration(QString partnerId) = 0;
};

} // namespace Pevra
