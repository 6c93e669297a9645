#include "PartnerAddress.h"

#include "Pevra.Platform/Launcher.h"
#include "Pevra.Toolkit/Logger.h"

#include <QSet>
#include <QUrl>

namespace Pevra {

namespace {

/// Schemes that reach files, scripts, general programs or ourselves, whichever app claims them.
const QSet<QString> NotAnAppsOwn{
    "file",   "data",  "javascript", "vbscript", "about",   "blob",  "view-source", "jar",         "resource", "http",
    "ftp",    "ftps",  "sftp",       "ssh",      "telnet",  "smb",   "nfs",         "afp",         "dav",      "davs",
    "webdav", "ws",    "wss",        "gopher",   "news",    "nntp",  "ldap",        "ldaps",       "mailto",   "tel",
    "sms",    "trash", "recent",     "computer", "network", "admin", "mtp",         "help",        "ghelp",    "man",
    "info",   "apt",   "appstream",  "snap",     "flatpak", "pevra", "ms-appx",     "ms-settings",
};

/// Taken as it stands: nothing that a tolerant reading would repair or complete into something else.
std::optional<QUrl> Absolute(const QString& text)
{
    const QUrl address(text.trimmed(), QUrl::StrictMode);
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
        return !target->host().isEmpty();
    const auto app = Absolute(appAddress);
    return app && target->scheme() == app->scheme() && !NotAnAppsOwn.contains(app->scheme());
}

bool PartnerAddress::Open(const QString& address, const QString& appAddress)
{
    if (!MayOpen(address, appAddress)) {
        Logger("PartnerAddress")
            .Warn("Not opening the partner's address {0}: only https and the partner's app", address);
        return false;
    }
    return Launcher::Launch(QUrl(address.trimmed(), QUrl::StrictMode));
}

} // namespace Pevra
