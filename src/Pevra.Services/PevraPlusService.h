#pragma once

#include "Pevra.Contracts/IPevraPlusService.h"
#include "SignedInServiceBase.h"

namespace Pevra {

/// The partner services that the account can link, and the devices that each may use.
class PevraPlusService : public SignedInServiceBase, public IPevraPlusService
{
public:
    PevraPlusService(std::shared_ptr<IConfigurationService> configurationService,
                     std::shared_ptr<ISessionService> sessionService);

    Task<std::vector<PevraPlusPartner>> GetPartners() override;
    Task<std::optional<PevraPlusPartner>> GetPartner(QString partnerId) override;
    Task<> AuthorizePartner(QString partnerId, QString authKey) override;
    Task<> UnAuthorizePartner(QString partnerId) override;
    Task<> IntegrateDevice(QString partnerId, QString deviceId) override;
    Task<> RemoveDeviceIntegration(QString partnerId, QString deviceId) override;
    Task<> IntegrateAllDevices(QString partnerId) override;
    Task<> RemoveAllDeviceIntegration(QString partnerId) override;

private:
    /// None once the failure has been logged with the message.
    Task<std::optional<std::vector<PevraPlusPartner>>> _list(QString failureMessage);
    Task<> _change(QByteArray method, QString path, RequestParams fields, QString failureMessage);
};

} // namespace Pevra
