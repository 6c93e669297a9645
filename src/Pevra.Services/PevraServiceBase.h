#pragma once

#include "RequestParam.h"

#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Toolkit/Json.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Owner.h"
#include "Pevra.Toolkit/Task.h"

namespace Pevra {

/// The root of every cloud service: its logger, the settings and the addresses of its API.
class PevraServiceBase : public Owner
{
protected:
    /// The logger takes the service's `name`.
    PevraServiceBase(const QString& name, std::shared_ptr<IConfigurationService> configurationService);

    /// The API's address, with "{0}" where the path goes.
    virtual QString UriFormat() const = 0;

    /// The address of a path, which may have places for the arguments: `Uri("chimes/{0}", id)`.
    template <typename... Arguments>
    QUrl Uri(const QString& path, const Arguments&... arguments) const
    {
        return _absolute(Format(path, arguments...));
    }

    /// The address of a path with a query of those properties that have a value.
    QUrl QueryString(const QString& path, const RequestParams& properties) const;

    /// An answer's text as JSON of that kind; anything else fails with the complaint and the masked text.
    static Json Parse(const QString& text, Json::value_t kind, const QString& complaint);
    static Json ParseObject(const QString& text);

    /// The answer, or none once the request's failure has been logged as an error with the message.
    Task<std::optional<Json>> OrLogged(Task<Json> answer, QString message);
    /// Whether the request succeeded; its failure is logged as an error with the message.
    Task<bool> Succeeds(Task<> request, QString message);

    const Logger _log;
    const std::shared_ptr<IConfigurationService> _configurationService;

private:
    QUrl _absolute(const QString& relative) const;
};

} // namespace Pevra
