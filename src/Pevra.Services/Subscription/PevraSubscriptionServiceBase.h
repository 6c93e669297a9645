#pragma once

#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Platform/HttpMessages.h"
#include "Pevra.Services/PevraServiceBase.h"

namespace Pevra {

/// Carries requests to the billing API, which knows the user by headers. Each is sent once and logged. A failure
/// status is a PevraApiException.
class PevraSubscriptionServiceBase : public PevraServiceBase
{
protected:
    PevraSubscriptionServiceBase(const QString& name, std::shared_ptr<IConfigurationService> configurationService,
                                 std::shared_ptr<ISessionService> sessionService);

    QString UriFormat() const override;
    bool IsProduction() const;
    /// Fails when nobody is signed in.
    Pevra::Profile Profile() const;

    Task<QString> Request(HttpRequest request);
    Task<Json> RequestObject(HttpRequest request);
    /// Sends a form.
    Task<> Write(QByteArray method, QString path, RequestParams fields);

private:
    const std::shared_ptr<ISessionService> _sessionService;
};

} // namespace Pevra
