/*
 * Reads the access point list and the current network settings from a device, and posts new
 * settings to it as XML. The public methods wrap private coroutines in Logged with the value to
 * give on failure: an empty list, none or false. Both reads go through _get and then
 * _deserializeXml, so an unreadable answer comes back as none rather than as an exception.
 */
#include "DeviceNetworkService.h"

#include "AccessPoints.h"
#include "DeviceDocuments.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Toolkit/Logged.h"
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
    return Logged(*this, _log, "Exception returning wireless networks from device", _networks(), {});
}

Task<std::optional<NetworkConfiguration>> DeviceNetworkService::NetworkConfiguration()
{
    return Logged(*this, _log, "Exception reading network configuration from device", _readConfiguration(),
                  std::nullopt);
}

Task<bool> DeviceNetworkService::NetworkConfiguration(DeviceConfiguration configuration)
{
    return Logged(*this, _log, "Error writing configuration to device", _writeConfiguration(std::move(configuration)),
                  false);
}

QString DeviceNetworkService::RemoveInvalidXmlChars(const QString& text)
{
    return DeviceDocuments::RemoveInvalidXmlChars(text);
}

Task<std::vector<WirelessNetwork>> DeviceNetworkService::_networks()
{
    // A document that can't be read and a list without entries end the same way: the exception
    // below goes to Logged, and the caller gets an empty list.
    const auto list = _deserializeXml<WirelessNetworks>("WirelessNetworks", co_await _get(WirelessNetworkUrl()));
    if (!list || list->Networks.empty())
        throw Exception("The device lists no access point.");
    co_return DistinctByStrength(list->Networks);
}

Task<std::optional<NetworkConfiguration>> DeviceNetworkService::_readConfiguration()
{
    const auto xml = co_await _get(NetworkConfigUrl());
    // The qualified name is needed because inside the class a plain NetworkConfiguration means the
    // methods of that name.
    co_return _deserializeXml<Pevra::NetworkConfiguration>("NetworkConfiguration", xml);
}

Task<bool> DeviceNetworkService::_writeConfiguration(DeviceConfiguration configuration)
{
    // This must stay ahead of the Write call, which moves the configuration away, and ahead of the
    // log line that prints the XML with these same values.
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
    // A refusal by status gives false without an exception, and a failed request reaches the same
    // false through Logged.
    co_return response.IsSuccess();
}

Task<QString> DeviceNetworkService::_get(QUrl url)
{
    // The download is held to the same 2,097,152 bytes that the XML reader uses as its limit.
    const auto response = co_await HttpClient::Send({"GET", url}, {}, DeviceDocuments::LargestDocument);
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
