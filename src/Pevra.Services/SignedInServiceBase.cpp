/*
 * Builds requests that carry the session's fields ahead of the caller's own: Query puts them in
 * the address, Form in the body. Both go through SessionFields, which asks the session service for
 * the token each time, so a sign-in or sign-out shows in the next request built.
 */
#include "SignedInServiceBase.h"

#include "Extensions/HttpRequestMessageExtensions.h"

namespace Pevra {

SignedInServiceBase::SignedInServiceBase(const QString& name,
                                         std::shared_ptr<IConfigurationService> configurationService,
                                         std::shared_ptr<ISessionService> sessionService, FieldOrder order)
    : PevraApiServiceBase(name, std::move(configurationService)), _sessionService(std::move(sessionService)),
      _order(order)
{}

std::optional<QString> SignedInServiceBase::AuthToken() const
{
    const auto profile = _sessionService->Profile();
    // A profile with an empty token counts as signed out.
    if (!profile || profile->AuthenticationToken.isEmpty())
        return std::nullopt;
    return profile->AuthenticationToken;
}

RequestParams SignedInServiceBase::SessionFields() const
{
    auto fields = PevraApiServiceBase::SessionFields(AuthToken());
    // With two fields, reversing is a swap: auth_token, api_version becomes api_version,
    // auth_token.
    if (_order == FieldOrder::VersionFirst)
        std::ranges::reverse(fields);
    return fields;
}

HttpRequest SignedInServiceBase::Query(const QByteArray& method, const QString& path, const RequestParams& fields) const
{
    return {method, QueryString(path, SessionFields() + fields)};
}

HttpRequest SignedInServiceBase::Form(const QByteArray& method, const QString& path, const RequestParams& fields) const
{
    return WithContent({method, Uri(path)}, SessionFields() + fields);
}

} // namespace Pevra
