#pragma once

#include "PevraApiServiceBase.h"

#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// A clients-API service that speaks for the signed-in user, whose token it reads anew for each request:
///
///     co_await RequestArray(Query("GET", "dings/active"));
///     co_await Request(Form("PUT", Format("chimes/{0}", id), {{"chime[description]", name}}));
class SignedInServiceBase : public PevraApiServiceBase
{
protected:
    /// Which of "auth_token" and "api_version" leads the service's requests.
    enum class FieldOrder { TokenFirst, VersionFirst };

    SignedInServiceBase(const QString& name, std::shared_ptr<IConfigurationService> configurationService,
                        std::shared_ptr<ISessionService> sessionService, FieldOrder order = FieldOrder::TokenFirst);

    /// None when nobody is signed in.
    std::optional<QString> AuthToken() const;
    /// "auth_token" and "api_version".
    RequestParams SessionFields() const;

    /// A request whose query holds the session's fields and then these.
    HttpRequest Query(const QByteArray& method, const QString& path, const RequestParams& fields = {}) const;
    /// A request whose form body holds the session's fields and then these.
    HttpRequest Form(const QByteArray& method, const QString& path, const RequestParams& fields = {}) const;

    const std::shared_ptr<ISessionService> _sessionService;

private:
    FieldOrder _order;
};

} // namespace Pevra
