#pragma once

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// The cloud answered with a failure status. The message is the cloud's own, fit to be shown.
class PevraApiException : public Exception
{
public:
    PevraApiException(const QString& message, std::optional<Json> model);

    /// Draws the message from an error body, which may be anything.
    static PevraApiException FromBody(const QString& body);

    /// The error body; none when it was not a JSON object.
    const std::optional<Json>& Model() const { return _model; }

private:
    std::optional<Json> _model;
};

} // namespace Pevra
