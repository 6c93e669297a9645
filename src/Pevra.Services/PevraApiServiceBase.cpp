#include "PevraApiServiceBase.h"

#include "AnswerIds.h"

#include "Pevra.Platform/Deployment.h"

namespace Pevra {

namespace {

QString PathOf(const HttpRequest& request)
{
    return request.Url.path(QUrl::FullyEncoded);
}

} // namespace

RequestParams PevraApiServiceBase::SessionFields(const std::optional<QString>& authToken)
{
    return {{"auth_token", authToken}, {"api_version", ApiVersion}};
}

QString PevraApiServiceBase::UriFormat() const
{
    const auto& hosts = Deployment::Current().ClientsApi;
    const bool isProduction = _configurationService->Environment() == PevraEnvironment::Production;
    return (isProduction ? "https://" + hosts.ProductionHost : "http://" + hosts.DevelopmentHost) + "/clients_api/{0}";
}

Task<QString> PevraApiServiceBase::RequestRawJson(HttpRequest request)
{
    constexpr auto line = "{0} to {1} returns {2}: {3}";
    const auto response = co_await HttpClient::Send(request);
    const auto text = WithIdsAsText(response.Text());
    if (!response.IsSuccess()) {
        _log.Error(line, request.Method, PathOf(request), response.Status, text);
        throw PevraApiException::FromBody(text);
    }
    _log.Info(line, request.Method, PathOf(request), response.Status, text);
    co_return text;
}

Task<> PevraApiServiceBase::Request(HttpRequest request)
{
    co_await RequestRawJson(request);
}

Task<Json> PevraApiServiceBase::RequestObject(HttpRequest request)
{
    co_return ParseObject(co_await RequestRawJson(request));
}

Task<Json> PevraApiServiceBase::RequestArray(HttpRequest request)
{
    co_return Parse(co_await RequestRawJson(request), Json::value_t::array, "Unable to parse JSON array: ");
}

Task<Media> PevraApiServiceBase::RequestMedia(HttpRequest request, HttpClient::Progress progress)
{
    const auto response = co_await HttpClient::Send(request, progress, HttpClient::Unbounded);
    if (!response.IsSuccess()) {
        const auto refusal = response.Text();
        Parse(refusal, Json::value_t::object, "Unable to parse JSON: ");
        _log.Error("{0} to {1} (RequestMedia) returns {2}: {3}", request.Method, PathOf(request), response.Status,
                   refusal);
        throw PevraApiException::FromBody(refusal);
    }
    const auto contentType = response.Header("Content-Type");
    if (!contentType)
        throw Exception("The answer has no content type");
    _log.Info("{0} to {1} returns {2} media", request.Method, PathOf(request), *contentType);
    co_return Media{*contentType, response.Body};
}

} // namespace Pevra
