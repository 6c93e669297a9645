#include "HttpRequestMessageExtensions.h"

#include "Pevra.Platform/DeviceInformation.h"

namespace Pevra {

namespace {

/// A request may pass through several builders, and still carries each header once.
void SetHeader(HttpRequest& request, const QByteArray& name, const QString& value)
{
    std::erase_if(request.Headers, [&](const auto& header) { return header.first == name; });
    request.Headers.emplace_back(name, value.toUtf8());
}

void SetLanguage(HttpRequest& request)
{
    SetHeader(request, "X-API-LANG", DeviceInformation::Language());
}

} // namespace

HttpRequest WithContent(HttpRequest request, const RequestParams& content)
{
    SetLanguage(request);
    SetHeader(request, "Content-Type", "application/x-www-form-urlencoded; charset=UTF-8");
    request.Body = FormText(content).toUtf8();
    return request;
}

HttpRequest WithBasicAuthentication(HttpRequest request, const QString& login, const QString& password)
{
    SetHeader(request, "Authorization", "Basic " + (login + ':' + password).toUtf8().toBase64());
    return request;
}

HttpRequest WithHeaderAuthorization(HttpRequest request, const Profile& profile, const QString& apiVersion)
{
    SetHeader(request, "X-API-EMAIL", profile.Email);
    SetHeader(request, "X-API-TOKEN", profile.AuthenticationToken);
    SetHeader(request, "X-API-VERSION", apiVersion);
    SetLanguage(request);
    return request;
}

} // namespace Pevra
