#include "DingService.h"

#include "EventJson.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Services/Extensions/StatisticsExtensions.h"
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Logged.h"
#include "Pevra.Toolkit/Secrets.h"

namespace Pevra {

namespace {

/// Below the maker's web site.
constexpr auto ShareUriFormat = "/share/{0}";

Task<std::vector<Ding>> ReadDings(Task<Json> answer)
{
    co_return Read::Objects(co_await answer, ReadDing);
}

Task<std::optional<Ding>> ReadOneDing(Task<Json> answer)
{
    co_return ReadDing(co_await answer);
}

} // namespace

DingService::DingService(std::shared_ptr<IConfigurationService> configurationService,
                         std::shared_ptr<ISessionService> sessionService)
    : SignedInServiceBase("DingService", std::move(configurationService), std::move(sessionService))
{}

QUrl DingService::RecordingUri(quint64 id)
{
    return QueryString(Format("dings/{0}/recording", id), SessionFields());
}

Task<std::optional<QUrl>> DingService::ShareUri(quint64 id)
{
    const auto answer = co_await OrLogged(RequestObject(Query("GET", Format("dings/{0}/permanent_recording", id))),
                                          "Exception while getting share URI");
    const auto& site = Deployment::Current().Web.Site;
    if (!answer || !Read::IsString(Read::Member(*answer, "recording"), "permanent_url") || site.isEmpty())
        co_return std::nullopt;
    co_return QUrl(site + Format(ShareUriFormat, id));
}

Task<Media> DingService::Recording(quint64 id)
{
    return RequestMedia({"GET", RecordingUri(id)});
}

// Both are read by the poll and on a notification, which fail now and then without a network, with nobody to tell of
// an answer that cannot be read.
Task<std::vector<Ding>> DingService::Active()
{
    return Logged(*this, _log, "Unable to get active dings", ReadDings(RequestArray(Query("GET", "dings/active"))), {},
                  FailureLevel::Info);
}

Task<std::optional<Ding>> DingService::Get(quint64 id)
{
    return Logged(*this, _log, "Unable to get ding", ReadOneDing(RequestObject(Query("GET", Format("dings/{0}", id)))),
                  std::nullopt, FailureLevel::Info);
}

Task<bool> DingService::Delete(quint64 id)
{
    return Succeeds(Request(Query("DELETE", Format("dings/{0}", id))), "Unable to delete ding");
}

Task<> DingService::Hangup(quint64 id)
{
    return Request(Form("POST", Format("dings/{0}/hang-up", id)));
}

Task<> DingService::Statistics(Pevra::Statistics statistics)
{
    const auto report = ToDataTransferObject(statistics);
    for (const auto& field : SessionFields() + report)
        _log.Info("Statistics: {0}: {1}", field.Key, IsSecretName(field.Key) ? QString("***") : field.Value);
    return Request(Form("PUT", Format("dings/{0}/connection", statistics.Ding.Id), report));
}

Task<> DingService::InitiateVideoOnDemand(qint64 porchletId)
{
    return Request(Form("POST", Format("porchlets/{0}/vod", porchletId)));
}

Task<> DingService::KeepAlive(quint64 id)
{
    return Request(Form("POST", Format("dings/{0}/keep-alive", id)));
}

} // namespace Pevra
