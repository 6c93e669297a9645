#include "PevraServiceBase.h"

#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Secrets.h"

namespace Pevra {

PevraServiceBase::PevraServiceBase(const QString& name, std::shared_ptr<IConfigurationService> configurationService)
    : _log(name), _configurationService(std::move(configurationService))
{}

QUrl PevraServiceBase::QueryString(const QString& path, const RequestParams& properties) const
{
    const auto hasValue = [](const RequestParam& property) { return property.Value.has_value(); };
    return Uri(path + '?' + FormText(Filter(properties, hasValue)));
}

Json PevraServiceBase::Parse(const QString& text, Json::value_t kind, const QString& complaint)
{
    auto value = ParseJson(text);
    if (!value || value->type() != kind)
        throw Exception(complaint + MaskedBeginning(text));
    return std::move(*value);
}

Json PevraServiceBase::ParseObject(const QString& text)
{
    return Parse(text, Json::value_t::object, "Unable to parse JSON object: ");
}

Task<std::optional<Json>> PevraServiceBase::OrLogged(Task<Json> answer, QString message)
{
    try {
        co_return co_await answer;
    } catch (const std::exception& error) {
        _log.Error(error, message);
    }
    co_return std::nullopt;
}

Task<bool> PevraServiceBase::Succeeds(Task<> request, QString message)
{
    try {
        co_await request;
        co_return true;
    } catch (const std::exception& error) {
        _log.Error(error, message);
        co_return false;
    }
}

QUrl PevraServiceBase::_absolute(const QString& relative) const
{
    return QUrl::fromEncoded(Format(UriFormat(), relative).toUtf8());
}

} // namespace Pevra
