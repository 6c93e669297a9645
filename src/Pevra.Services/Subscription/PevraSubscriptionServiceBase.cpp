/*
 * Sends requests to the billing API for the signed-in user and turns failure statuses into
 * exceptions. RequestObject and Write both go through Request, which adds the authorization
 * headers, logs the outcome and throws for a failure. The host follows the configured environment,
 * which is asked each time an address format is needed.
 */
#include "PevraSubscriptionServiceBase.h"

#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Services/Extensions/HttpRequestMessageExtensions.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra {

namespace {

constexpr auto BillingApiVersion = "3";

PevraApiException ApiException(const QString& body)
{
    constexpr auto unknown = "An unknown error has occurred";
    const auto model = ParseJson(body);
    if (!model || !model->is_object())
        return {unknown, std::nullopt};
    // Takes the "error" member, or else the first one: {"message": "Card declined"} gives "Card
    // declined". An empty object or a member that is not text gives the unknown error, still with
    // the parsed body attached.
    const auto member = model->contains("error") ? model->find("error") : model->begin();
    return {member != model->end() && member->is_string() ? member->get<QString>() : unknown, model};
}

} // namespace

PevraSubscriptionServiceBase::PevraSubscriptionServiceBase(const QString& name,
                                                           std::shared_ptr<IConfigurationService> configurationService,
                                                           std::shared_ptr<ISessionService> sessionService)
    : PevraServiceBase(name, std::move(configurationService)), _sessionService(std::move(sessionService))
{}

QString PevraSubscriptionServiceBase::UriFormat() const
{
    const auto& hosts = Deployment::Current().BillingApi;
    return "https://" + (IsProduction() ? hosts.ProductionHost : hosts.StagingHost) + "/store/api/{0}";
}

bool PevraSubscriptionServiceBase::IsProduction() const
{
    return _configurationService->Environment() == PevraEnvironment::Production;
}

Profile PevraSubscriptionServiceBase::Profile() const
{
    if (auto profile = _sessionService->Profile())
        return *profile;
    throw Exception("Nobody is signed in");
}

Task<QString> PevraSubscriptionServiceBase::Request(HttpRequest request)
{
    constexpr auto line = "{0} to {1} returns {2}: {3}";
    // One copy of the profile serves the whole call, so the token masked below is the one that was
    // sent, even if the session changes during the wait.
    const auto profile = Profile();
    const auto response = co_await HttpClient::Send(WithHeaderAuthorization(request, profile, BillingApiVersion));
    auto body = response.Text();
    if (!response.IsSuccess()) {
        // Replacing an empty text would put the stars between all characters, hence the check. The
        // exception is built from the masked body too.
        if (!profile.AuthenticationToken.isEmpty())
            body.replace(profile.AuthenticationToken, "***");
        _log.Error(line, request.Method, request.Url, response.Status, body);
        throw ApiException(body);
    }
    _log.Info(line, request.Method, request.Url, response.Status, body);
    co_return body;
}

Task<Json> PevraSubscriptionServiceBase::RequestObject(HttpRequest request)
{
    co_return ParseObject(co_await Request(request));
}

Task<> PevraSubscriptionServiceBase::Write(QByteArray method, QString path, RequestParams fields)
{
    co_await Request(WithContent({method, Uri(path)}, fields));
}

} // namespace Pevra
