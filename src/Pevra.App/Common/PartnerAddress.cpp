/*
 * Decides whether a partner's address may be opened, and opens it by the launcher's way for web
 * pages or the one for apps. Open makes the check itself, so callers need not ask MayOpen first.
 */
#include "PartnerAddress.h"

#include "Pevra.Platform/Launcher.h"
#include "Pevra.Toolkit/Logger.h"

#include <QUrl>

namespace Pevra {

namespace {

/// Taken as it stands: nothing that a tolerant reading would repair or complete into something else.
std::optional<QUrl> Absolute(const QString& text)
{
    const QUrl address(text.trimmed(), QUrl::StrictMode);
    // An address without a scheme, such as "store/app", counts as relative and yields nothing.
    if (!address.isValid() || address.isRelative())
        return std::nullopt;
    return address;
}

} // namespace

bool PartnerAddress::MayOpen(const QString& address, const QString& appAddress)
{
    const auto target = Absolute(address);
    if (!target)
        return false;
    if (target->scheme() == "https")
        return Launcher::IsWebPage(*target);
    const auto app = Absolute(appAddress);
    return app && target->scheme() == app->scheme() && Launcher::IsAppScheme(app->scheme());
}

bool PartnerAddress::Open(const QString& address, const QString& appAddress)
{
    if (!MayOpen(address, appAddress)) {
        Logger("PartnerAddress")
            .Warn("Not opening the partner's address {0}: only https to a public host and the partner's app", address);
        return false;
    }
    // Trimmed and parsed just as in Absolute, so that the address opened is the one that was
    // checked.
    const QUrl target(address.trimmed(), QUrl::StrictMode);
    return target.scheme() == "https" ? Launcher::Launch(target) : Launcher::LaunchApp(target);
}

} // namespace Pevra
