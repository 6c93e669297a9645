#pragma once

#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// The client of the provisioning interface that a device in set-up mode serves over plain HTTP.
class DeviceNetworkService : public IDeviceNetworkService, public Owner
{
public:
    Task<std::vector<WirelessNetwork>> Networks() override;
    Task<std::optional<Pevra::NetworkConfiguration>> NetworkConfiguration() override;
    Task<bool> NetworkConfiguration(DeviceConfiguration configuration) override;

    static QString RemoveInvalidXmlChars(const QString& text);

private:
    Task<std::vector<WirelessNetwork>> _networks();
    Task<std::optional<Pevra::NetworkConfiguration>> _readConfiguration();
    Task<bool> _writeConfiguration(DeviceConfiguration configuration);
    Task<QString> _get(QUrl url);

    template <typename Record>
    std::optional<Record> _deserializeXml(const char* recordName, const QString& xml) const;

    Logger _log{"DeviceNetworkService"};
};

} // namespace Pevra
