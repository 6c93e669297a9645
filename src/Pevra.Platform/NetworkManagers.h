#pragma once

class QNetworkAccessManager;

/// Qt's network manager for new exchanges, which keeps their connections open for the next ones.
namespace Pevra::NetworkManagers {

QNetworkAccessManager& Current();

/// Starts afresh, with no open connection: the exchanges under way run to their end on the old manager's, which then
/// closes them. Clearing its cache in place would stall those exchanges.
void Renew();

} // namespace Pevra::NetworkManagers
