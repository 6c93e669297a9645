#include "PevraApiException.h"

#include "JsonReaders.h"

#include "Pevra.Toolkit/Secrets.h"

namespace Pevra {

namespace {

constexpr auto UnknownError = "An unknown error has occurred";

/// "email is taken" for {"email": ["is taken"]}.
QString FirstFieldError(const Json& errors)
{
    if (errors.empty())
        return UnknownError;
    const auto& messages = errors.front();
    if (!messages.is_array() || messages.empty() || !messages.front().is_string())
        return UnknownError;
    return QString::fromStdString(errors.begin().key()) + ' ' + messages.front().get<QString>();
}

QString MessageIn(const Json& model)
{
    if (!Read::IsNull(model, "error"))
        return Read::NullableString(model, "error").value_or(UnknownError);
    if (Read::IsObject(model, "errors"))
        return FirstFieldError(Read::Object(model, "errors"));
    if (model.empty() || !model.front().is_string() || IsSecretName(QString::fromStdString(model.begin().key())))
        return UnknownError;
    return model.front().get<QString>();
}

} // namespace

PevraApiException::PevraApiException(const QString& message, std::optional<Json> model)
    : Exception(MaskedBeginning(message)), _unmasked(message), _model(std::move(model))
{}

bool PevraApiException::Says(const QString& message) const
{
    return _unmasked.compare(message, Qt::CaseInsensitive) == 0;
}

PevraApiException PevraApiException::FromBody(const QString& body)
{
    const auto model = ParseJson(body);
    if (!model || !model->is_object())
        return PevraApiException(UnknownError, std::nullopt);
    return PevraApiException(MessageIn(*model), model);
}

} // namespace Pevra
