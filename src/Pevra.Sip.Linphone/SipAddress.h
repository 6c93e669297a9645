#pragma once

#include <QString>

/// How an address is rewritten before it is dialled.
namespace Pevra::SipAddress {

/// The address at another server. Its last parameter is kept unless the server's text has some of its own.
/// An empty server changes nothing.
QString WithServer(const QString& address, const QString& server);

/// The address with exactly one transport, TLS, and the TLS port in place of the plain one.
QString OverTls(const QString& address);

} // namespace Pevra::SipAddress
