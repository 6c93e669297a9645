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

    /// Whether the cloud's message, before its secrets were masked, is this one, in any letter case. A refusal that
    /// happens to contain the typed password ("is too short" for "short") is still recognised.
    bool Says(const QString& message) const;

private:
    QString _unmasked;
    std::optional<Json> _model;
};

} // namespace Pevra
