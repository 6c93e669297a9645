#include "PevraServiceBase.h"

#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

PevraServiceBase::PevraServiceBase(const QString& name, std::shared_ptr<IConfigurationService> configurationService)
    : _log(name), _configurationService(std::move(configurationService))
{}

QUrl PevraServiceBase::QueryString(const QString& path, const RequestParams& properties) const
{
    const auto hasValue = [](const RequestParam& property) { return property.Value.has_value(); };
    return Uri(path + '?' + FormText(Filter(properties, hasValue)));
}

QUrl PevraServiceBase::_absolute(const QString& relative) const
{
    return QUrl::fromEncoded(Format(UriFormat(), relative).toUtf8());
}

} // namespace Pevra
