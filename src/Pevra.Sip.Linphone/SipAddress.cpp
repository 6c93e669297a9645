/*
 * Rewrites addresses purely as text, without checking that they are valid. The two functions are
 * independent, and each returns a new string.
 */
#include "SipAddress.h"

#include <QRegularExpression>

namespace Pevra {

QString SipAddress::WithServer(const QString& address, const QString& server)
{
    if (server.isEmpty())
        return address;
    // With server "b", "sip:7@a;x=1;y=2" becomes "sip:7@b;y=2": only the last parameter survives.
    const bool keepsParameter = address.contains(';') && !server.contains(';');
    return address.section('@', 0, 0) + '@' + server + (keepsParameter ? ';' + address.section(';', -1) : QString());
}

QString SipAddress::OverTls(const QString& address)
{
    static const QRegularExpression layout("^(?<user>[^?]*@)?(?<host>[^;?>]*)(?<parameters>[^?>]*)(?<rest>.*)$",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression plainPort(":15063$");
    const auto parts = layout.match(address);

    auto parameters = parts.captured("parameters").split(';', Qt::SkipEmptyParts);
    const auto isTransport = [](const QString& parameter) {
        return parameter.section('=', 0, 0).trimmed().compare("transport", Qt::CaseInsensitive) == 0;
    };
    // The first transport's index stays valid after the removal, since nothing before it is
    // removed; without one it is the end. So "h:15063;transport=udp;x=1" becomes
    // "h:15064;transport=tls;x=1".
    const auto place = std::ranges::find_if(parameters, isTransport) - parameters.begin();
    parameters.removeIf(isTransport);
    parameters.insert(place, "transport=tls");

    return parts.captured("user") + parts.captured("host").replace(plainPort, ":15064") + ';' + parameters.join(';') +
           parts.captured("rest");
}

} // namespace Pevra
