#include "PevraPlusService.h"

#include "JsonReaders.h"
#include "PartnerJson.h"

namespace Pevra {

namespace {

QString AuthorizationPath(const QString& partnerId)
{
    return Format("pevra_plus/partners/{0}/authorization", QUrl::toPercentEncoding(partnerId));
}

/// Without a device, that of all devices.
QString IntegrationPath(const QString& partnerId, const std::optional<QString>& deviceId = {})
{
    const auto device = deviceId ? QUrl::toPercentEncoding(*deviceId) + '/' : QByteArray();
    return Format("pevra_plus/devices/{0}partners/{1}/integration", device, QUrl::toPercentEncoding(partnerId));
}

RequestParams NoLocation()
{
    return {{"integration[metadata][location_id]", ""}};
}

} // namespace

PevraPlusService::PevraPlusService(std::shared_ptr<IConfigurationService> configurationService,
                                   std::shared_ptr<ISessionService> sessionService)
    : SignedInServiceBase("PevraPlusService", std::move(configurationService), std::move(sessionService))
{}

Task<std::vector<PevraPlusPartner>> PevraPlusService::GetPartners()
{
    co_return (co_await _list("Exception in partner list")).value_or(std::vector<PevraPlusPartner>());
}

Task<std::optional<PevraPlusPartner>> PevraPlusService::GetPartner(QString partnerId)
{
    const auto partners = co_await _list("Exception in Get Pevra plus partner api call");
    if (!partners)
        co_return PevraPlusPartner();
    co_return FindFirst(*partners, [&](const PevraPlusPartner& partner) { return ToText(partner.Id) == partnerId; });
}

Task<> PevraPlusService::AuthorizePartner(QString partnerId, QString authKey)
{
    return _change("POST", AuthorizationPath(partnerId), {{"authorization_code", authKey}},
                   "Exception turning on AuthorizePartner call");
}

Task<> PevraPlusService::UnAuthorizePartner(QString partnerId)
{
    return _change("DELETE", AuthorizationPath(partnerId), {}, "Exception turning on UnAuthorizePartner call");
}

Task<> PevraPlusService::IntegrateDevice(QString partnerId, QString deviceId)
{
    return _change("POST", IntegrationPath(partnerId, deviceId), NoLocation(),
                   "Exception adding Pevra+ Device Integration");
}

Task<> PevraPlusService::RemoveDeviceIntegration(QString partnerId, QString deviceId)
{
    return _change("DELETE", IntegrationPath(partnerId, deviceId), NoLocation(),
                   "Exception Removing Pevra+ Device Integration");
}

Task<> PevraPlusService::IntegrateAllDevices(QString partnerId)
{
    return _change("POST", IntegrationPath(partnerId), NoLocation(),
                   "Exception on turning on all pevra + devices integration api call");
}

Task<> PevraPlusService::RemoveAllDeviceIntegration(QString partnerId)
{
    return _change("DELETE", IntegrationPath(partnerId), NoLocation(),
                   "Exception on removing all pevra + device integration api call");
}

Task<std::optional<std::vector<PevraPlusPartner>>> PevraPlusService::_list(QString failureMessage)
{
    try {
        co_return Read::Objects(co_await RequestArray(Query("GET", "pevra_plus/partners")), ReadPartner);
    } catch (const std::exception& error) {
        _log.Error(error, failureMessage);
        co_return std::nullopt;
    }
}

Task<> PevraPlusService::_change(QByteArray method, QString path, RequestParams fields, QString failureMessage)
{
    try {
        co_await Request(Form(method, path, fields));
    } catch (const std::exception& error) {
        _log.Error(error, failureMessage);
        throw;
    }
}

} // namespace Pevra
