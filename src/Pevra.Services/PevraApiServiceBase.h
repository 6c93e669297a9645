#pragma once

#include "PevraApiException.h"
#include "PevraServiceBase.h"

#include "Pevra.Models/Media.h"
#include "Pevra.Platform/HttpClient.h"

namespace Pevra {

/// Carries requests to the clients API of the chosen environment. Each is sent once and logged. A failure status is a
/// PevraApiException, no answer a TransportException, and an answer of the wrong kind a plain Exception.
class PevraApiServiceBase : public PevraServiceBase
{
protected:
    using PevraServiceBase::PevraServiceBase;

    static constexpr auto ApiVersion = "9";

    /// The fields by which the cloud knows a session.
    static RequestParams SessionFields(const std::optional<QString>& authToken);

    QString UriFormat() const override;

    /// The answer's text, in which the whole number of every member "id" has become a text.
    Task<QString> RequestRawJson(HttpRequest request);
    Task<> Request(HttpRequest request);
    Task<Json> RequestObject(HttpRequest request);
    Task<Json> RequestArray(HttpRequest request);
    Task<Media> RequestMedia(HttpRequest request, HttpClient::Progress progress = {});
};

} // namespace Pevra
