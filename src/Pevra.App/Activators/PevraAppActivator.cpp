/*
 * Routes an address by trying a table of patterns from top to bottom and awaiting the activator of
 * the first match.
 */
#include "PevraAppActivator.h"

#include "CloudRecordingActivator.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/ServiceLocator.h"
#include "WebPageActivator.h"

#include <QRegularExpression>

namespace Pevra {

namespace {

struct Route
{
    const char* Pattern;
    // A function rather than an object, so the table can be constexpr and an activator is looked
    // up only when its pattern matches.
    std::shared_ptr<IActivator> (*Activator)();
};

template <typename Activator>
std::shared_ptr<IActivator> Resolve()
{
    return ServiceLocator::Get<Activator>();
}

constexpr Route ActivationTable[] = {
    {"^pevra://app/myplan$", Resolve<CloudRecordingActivator>},
    {"^http:", Resolve<WebPageActivator>},
    {"^https:", Resolve<WebPageActivator>},
};

} // namespace

Task<> PevraAppActivator::Go(QString uri)
{
    for (const auto& route : ActivationTable) {
        if (uri.contains(QRegularExpression(route.Pattern, QRegularExpression::CaseInsensitiveOption)))
            co_return co_await route.Activator()->Go(uri);
    }
    throw Exception("Unable to interpret URI: " + uri);
}

} // namespace Pevra
