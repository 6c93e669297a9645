/*
 * Opens a set-up record in the cloud, sends the device its network settings, then reports
 * completion and asks whether the cloud accepts the result. The state lives in the shared
 * SetupAttempt: BeginSetup stores the Descriptor there, and the later steps take the record's id
 * from it for their paths and for the device's configuration. BeginSetup must therefore succeed
 * first, as RecordId throws without a Descriptor. The home network must be in the attempt before
 * ApplySettings, and the device's own network configuration as well before CompleteSetup.
 */
#include "DeviceSetupService.h"

#include "SetupJson.h"

#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Logged.h"

namespace Pevra {

namespace {

/// What an earlier step should have left in the attempt.
template <typename T>
const T& Required(const std::optional<T>& value, const char* name)
{
    if (!value)
        throw Exception(Format("The set-up attempt has no {0}.", name));
    // The reference points into the attempt, so it holds only as long as the attempt lives and the
    // field is not reset.
    return *value;
}

qint64 RecordId(const SetupAttempt& attempt)
{
    return Required(attempt.Descriptor, "cloud record").Id;
}

QString IpType(const SetupAttempt& attempt)
{
    return attempt.IsStaticIp ? "static" : "dhcp";
}

RequestParams OpeningFields(const SetupAttempt& attempt)
{
    // The first_time field is "1" only while Attempts is exactly 1; a second try, with Attempts at
    // 2, sends "0".
    return {
        {"setup[metadata][first_time]", attempt.Attempts == 1 ? "1" : "0"},
        {"setup[porchlet_description]", attempt.Name},
        {"setup[porchlet_latitude]", Required(attempt.Latitude, "latitude")},
        {"setup[porchlet_longitude]", Required(attempt.Longitude, "longitude")},
        {"setup[porchlet_address]", attempt.Address},
        {"setup[metadata][hwb_chime_type]", attempt.ChimeType},
    };
}

RequestParams CompletionFields(const SetupAttempt& attempt)
{
    // Both parts are checked before a field is built, so an incomplete attempt throws instead of
    // sending a partial report.
    const auto& device = Required(attempt.NetworkConfiguration, "network configuration");
    const auto& network = Required(attempt.WirelessNetwork, "home network");
    // A WepIndex of 0 counts as unset and is passed as no value, while an index of 2 is passed as
    // 2.
    return {
        {"porchlet_device_id", device.MacAddress},
        {"metadata[network_config_ssid]", network.Ssid},
        {"metadata[last_error]", device.LastError},
        {"metadata[network_config_rssi]", network.Rssi},
        {"metadata[network_config_security]", network.Security},
        {"metadata[network_config_network_type]", network.NwType},
        {"metadata[network_config_channel]", network.Channel},
        {"metadata[network_config_wep_mode]", attempt.WepMode},
        {"metadata[network_config_wep_index]", attempt.WepIndex != 0 ? std::optional(attempt.WepIndex) : std::nullopt},
        {"metadata[ip_config_type]", IpType(attempt)},
        {"metadata[ip_config_addr]", attempt.StaticIpAddress},
        {"metadata[ip_config_subnetmask]", attempt.SubnetMask},
        {"metadata[ip_config_gateway]", attempt.Gateway},
        {"metadata[ip_config_dns_addr]", attempt.DnsServer},
    };
}

DeviceConfiguration ConfigurationOf(const SetupAttempt& attempt)
{
    const auto& network = Required(attempt.WirelessNetwork, "home network");
    // For "wep" the key's index travels inside the password: index 1 with the password "abcde"
    // gives "1:abcde". Other kinds of security send the password as it was entered.
    const NetworkWirelessSettings wireless{
        .Ssid = network.Ssid,
        .Channel = network.Channel,
        .Security = network.Security,
        .Password = network.Security == "wep" ? Format("{0}:{1}", attempt.WepIndex, attempt.WifiPassword)
                                              : attempt.WifiPassword,
        .WepAuth = attempt.WepMode,
    };
    // The address fields are copied as they stand in the attempt, also when the type is "dhcp".
    const NetworkIpSettings ip{IpType(attempt), attempt.StaticIpAddress, attempt.SubnetMask, attempt.Gateway,
                               attempt.DnsServer};
    // A braced list is evaluated in order, so RecordId throws for a missing Descriptor before the
    // next field dereferences it unchecked. Keep ObjectId ahead of Client.
    return {
        .ObjectId = ToText(RecordId(attempt)),
        .Client = NetworkClientSettings{attempt.Descriptor->PorchletSecretKey, wireless, ip},
        .Mode = "client",
        .AppMode = "usr",
    };
}

} // namespace

DeviceSetupService::DeviceSetupService(std::shared_ptr<IConfigurationService> configurationService,
                                       std::shared_ptr<ISessionService> sessionService,
                                       std::shared_ptr<IDeviceNetworkService> deviceNetworkService)
    : SignedInServiceBase("DeviceSetupService", std::move(configurationService), std::move(sessionService)),
      _deviceNetworkService(std::move(deviceNetworkService))
{}

// The coroutine owns a share of the attempt, which keeps it alive across the wait even if the
// caller lets go of it.
Task<std::optional<SetupDescriptor>> DeviceSetupService::BeginSetup(std::shared_ptr<SetupAttempt> attempt)
{
    // The fields are built before OrLogged takes over, so a missing latitude or longitude is
    // thrown to the caller, while a failed request gives none.
    const auto request = Form("POST", "setups", OpeningFields(*attempt));
    const auto record = co_await OrLogged(RequestObject(request), "Unable to begin device setup");
    if (!record)
        co_return std::nullopt;
    attempt->Descriptor = ReadDescriptor(*record);
    co_return attempt->Descriptor;
}

Task<bool> DeviceSetupService::ApplySettings(std::shared_ptr<SetupAttempt> attempt)
{
    return Logged(*this, _log, "Error applying device network configuration", _applySettings(attempt), false);
}

Task<bool> DeviceSetupService::CompleteSetup(std::shared_ptr<SetupAttempt> attempt)
{
    try {
        // The id and the fields are worked out inside the try, so a step that was left out is
        // logged and gives false just as a failed request does.
        co_await Request(Form("POST", Format("setups/{0}/complete", RecordId(*attempt)), CompletionFields(*attempt)));
        co_return true;
    } catch (const std::exception& error) {
        _log.Error(error, "Exception trying to complete setup");
        co_return false;
    }
}

Task<bool> DeviceSetupService::IsValid(std::shared_ptr<SetupAttempt> attempt)
{
    return Logged(*this, _log, "Exception checking setup validity", _isValid(std::move(attempt)), false,
                  FailureLevel::Info);
}

Task<bool> DeviceSetupService::_isValid(std::shared_ptr<SetupAttempt> attempt)
{
    const auto id = RecordId(*attempt);
    const auto record = co_await RequestObject(Query("GET", Format("setups/{0}", id)));
    // The status is stored before it is judged, so the caller can read why the answer was false.
    // Letter case is ignored, and "Valid" passes.
    attempt->Status = Read::String(record, "status");
    _log.Info("Setup attempt {0} status: {1}", id, attempt->Status);
    if (attempt->Status.compare("valid", Qt::CaseInsensitive) != 0)
        co_return false;
    attempt->DeviceId = Read::Long(record, "porchlet_id");
    // The flag is only raised here: a record that is not outdated leaves an earlier true in place.
    if (Read::Bool(record, "porchlet_outdated"))
        attempt->IsUpdatingFirmware = true;
    co_return true;
}

Task<> DeviceSetupService::Retry(std::shared_ptr<SetupAttempt> attempt)
{
    try {
        // A failure is logged and goes no further, so the caller can't tell whether the cloud
        // noted the retry.
        co_await Request(Form("PUT", Format("setups/{0}/retry", RecordId(*attempt))));
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to log setup attempt as retry");
    }
}

Task<bool> DeviceSetupService::_applySettings(std::shared_ptr<SetupAttempt> attempt)
{
    // The configuration is kept in the attempt before sending, and the device call gets a copy, so
    // FinalConfiguration shows what was tried even when the device refuses it.
    attempt->FinalConfiguration = ConfigurationOf(*attempt);
    co_return co_await _deviceNetworkService->NetworkConfiguration(*attempt->FinalConfiguration);
}

} // namespace Pevra
