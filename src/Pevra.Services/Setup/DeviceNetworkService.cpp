#include "DeviceNetworkService.h"

#include "AccessPoints.h"
#include "DeviceDocuments.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Toolkit/Secrets.h"

namespace Pevra {

namespace {

QUrl DeviceUrl(const QString& path)
{
    return QUrl("http://" + Deployment::Current().DeviceHost + "/gainspan/system/" + path);
}

QUrl WirelessNetworkUrl()
{
    return DeviceUrl("prov/ap_list");
}

QUrl NetworkConfigUrl()
{
    return DeviceUrl("config/network");
}

} // namespace

Task<std::vector<WirelessNetwork>> DeviceNetworkService::Networks()
{
    try {
        const auto list = _deserializeXml<WirelessNetworks>("WirelessNetworks", co_await _get(WirelessNetworkUrl()));
        if (!list || list->Networks.empty())
            throw Exception("The device lists no access point.");
        co_return DistinctByStrength(list->Networks);
    } catch (const std::exception& error) {
        _log.Error(error, "Exception returning wireless networks from device");
        co_return {};
    }
}

Task<std::optional<NetworkConfiguration>> DeviceNetworkService::NetworkConfiguration()
{
    try {
        const auto xml = co_await _get(NetworkConfigUrl());
        co_return _deserializeXml<Pevra::NetworkConfiguration>("NetworkConfiguration", xml);
    } catch (const std::exception& error) {
        _log.Error(error, "Exception reading network configuration from device");
        co_return std::nullopt;
    }
}

Task<bool> DeviceNetworkService::NetworkConfiguration(DeviceConfiguration configuration)
{
    try {
        if (const auto& client = configuration.Client) {
            RememberSecret(client->SecretKey.value_or(""));
            if (const auto& wireless = client->Wireless) {
                RememberSecret(wireless->Password.value_or(""));
                RememberSecret(wireless->EapPassword.value_or(""));
            }
        }
        const auto xml = DeviceDocuments::Write(std::move(configuration));
        _log.Info("Writing XML to device: {0}", xml);
        const auto response = co_await HttpClient::Send(
            {"POST", NetworkConfigUrl(), {{"Content-Type", "text/xml; charset=UTF-8"}}, xml.toUtf8()});
        _log.Info("Device returns {0}: {1}", response.Status, response.Text());
        co_return response.IsSuccess();
    } catch (const std::exception& error) {
        _log.Error(error, "Error writing configuration to device");
        co_return false;
    }
}

QString DeviceNetworkService::RemoveInvalidXmlChars(const QString& text)
{
    return DeviceDocuments::RemoveInvalidXmlChars(text);
}

Task<QString> DeviceNetworkService::_get(QUrl url)
{
    const auto response = co_await HttpClient::Send({"GET", url});
    _log.Info("Response from {0}: HTTP {1}", url, response.Status);
    co_return response.Text();
}

template <typename Record>
std::optional<Record> DeviceNetworkService::_deserializeXml(const char* recordName, const QString& xml) const
{
    _log.Info("Trying to deserialize XML to {0}: {1}", recordName, xml);
    auto record = DeviceDocuments::Read<Record>(xml);
    _log.Info(record ? "Deserialization successful" : "Failed to deserialize XML");
    return record;
}

} // namespace Pevra
