#include "Launcher.h"

#include "Deployment.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Logger.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrlQuery>

namespace Pevra {

namespace {

const Logger& Log()
{
    static const Logger log("Launcher");
    return log;
}

QStringList WifiSettingsCommand()
{
    if (const auto& command = Deployment::Current().WifiSettingsCommand; !command.isEmpty())
        return command;
    const QStringList knownPanels[] = {
        {"gnome-control-center", "wifi"}, {"systemsettings", "kcm_networkmanagement"}, {"nm-connection-editor"}};
    for (const auto& panel : knownPanels) {
        if (!QStandardPaths::findExecutable(panel.first()).isEmpty())
            return panel;
    }
    return {};
}

/// Whether an address of the internet: not of this machine, a private or shared network, a link or multicast.
bool IsPublicAddress(QHostAddress address)
{
    bool isMapped = false;
    if (const auto v4 = address.toIPv4Address(&isMapped); isMapped)
        address = QHostAddress(v4);
    if (address.isLoopback() || address.isLinkLocal() || address.isSiteLocal() || address.isUniqueLocalUnicast() ||
        address.isMulticast() || address.isBroadcast() || address == QHostAddress::AnyIPv4 ||
        address == QHostAddress::AnyIPv6)
        return false;
    // An IPv4 address written in the deprecated IPv4-compatible form ("::127.0.0.1") is no address of the internet.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return !address.isInSubnet(QHostAddress("::"), 96);
    static const std::pair<const char*, int> notPublic[] = {{"0.0.0.0", 8},     {"10.0.0.0", 8},     {"100.64.0.0", 10},
                                                            {"172.16.0.0", 12}, {"192.168.0.0", 16}, {"198.18.0.0", 15},
                                                            {"240.0.0.0", 4}};
    return std::ranges::none_of(notPublic, [&address](const auto& network) {
        return address.isInSubnet(QHostAddress(network.first), network.second);
    });
}

/// A browser reads a host whose last label is a number as an IPv4 address in any of its forms ("127.1",
/// "2130706433", "0x7f.1"): only its usual form is judged, and the others are refused.
bool IsPublicHost(QString host)
{
    host = host.toLower();
    if (host.endsWith('.'))
        host.chop(1);
    if (host.isEmpty())
        return false;
    if (QHostAddress address; address.setAddress(host))
        return address.toString() == host && IsPublicAddress(address);
    static const QRegularExpression numeric(R"((^|\.)(0x[0-9a-f]*|[0-9]+)$)");
    if (numeric.match(host).hasMatch() || !host.contains('.'))
        return false;
    static const QStringList localDomains{"localhost", "local", "internal", "home.arpa", "localdomain", "localdomain6"};
    return std::ranges::none_of(
        localDomains, [&host](const QString& domain) { return host == domain || host.endsWith('.' + domain); });
}

bool IsNamedByTheDeployment(const QUrl& address)
{
    const auto& web = Deployment::Current().Web;
    return std::ranges::any_of(QStringList{web.Site, web.Support}, [&address](const QString& named) {
        const QUrl origin(named);
        return !named.isEmpty() && origin.scheme() == "https" && origin.host() == address.host() &&
               origin.port(443) == address.port(443);
    });
}

/// A new mail that says no more than what the user may read before sending it: no attachment, no other header.
bool IsNewMail(const QUrl& address)
{
    if (address.scheme() != "mailto" || !address.host().isEmpty())
        return false;
    const auto items = QUrlQuery(address).queryItems();
    return std::ranges::all_of(items, [](const auto& item) { return item.first == "subject" || item.first == "body"; });
}

bool Refused(const QUrl& address)
{
    Log().Warn("Not opening {0}: it is not an address that this application opens", address.toDisplayString());
    return false;
}

} // namespace

bool Launcher::IsWebPage(const QUrl& address)
{
    return address.isValid() && address.scheme() == "https" && address.userInfo().isEmpty() &&
           !address.authority().contains('@') && (IsPublicHost(address.host()) || IsNamedByTheDeployment(address));
}

bool Launcher::IsAppScheme(const QString& scheme)
{
    // At least two labels of a domain name, reversed, beginning with a letter.
    static const QRegularExpression reversedDomain(R"(^[a-z][a-z0-9-]*(\.[a-z0-9-]+)+$)",
                                                   QRegularExpression::CaseInsensitiveOption);
    return reversedDomain.match(scheme).hasMatch();
}

bool Launcher::Launch(const QUrl& address)
{
    if (address == WifiSettings) {
        const auto command = WifiSettingsCommand();
        return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
    }
    if (!IsWebPage(address) && !IsNewMail(address))
        return Refused(address);
    return QDesktopServices::openUrl(address);
}

bool Launcher::LaunchApp(const QUrl& address)
{
    if (!address.isValid() || !IsAppScheme(address.scheme()))
        return Refused(address);
    return QDesktopServices::openUrl(address);
}

Task<bool> Launcher::QueryUriSupport(QUrl address)
{
    return RunInBackground([scheme = address.scheme()] {
        QProcess query;
        query.start("xdg-mime", {"query", "default", "x-scheme-handler/" + scheme});
        return query.waitForFinished() && !query.readAllStandardOutput().trimmed().isEmpty();
    });
}

} // namespace Pevra
