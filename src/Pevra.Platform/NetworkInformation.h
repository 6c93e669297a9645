#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Pevra {

class BusSignal;

enum class NetworkConnectivityLevel { None, LocalAccess, ConstrainedInternetAccess, InternetAccess };

/// The connection through which this machine reaches, or tries to reach, the internet.
struct ConnectionProfile
{
    /// The network's name on Wi-Fi, otherwise the name of the connection.
    QString ProfileName;
    NetworkConnectivityLevel ConnectivityLevel = NetworkConnectivityLevel::InternetAccess;
    /// Empty unless the connection is over Wi-Fi.
    QString Ssid;
};

/// The state of the network as NetworkManager tells it. Where that does not run, the machine is taken to have a
/// nameless profile with internet access. The queries never fail; an instance is needed only to hear of changes.
class NetworkInformation : public QObject
{
    Q_OBJECT

public:
    NetworkInformation();
    ~NetworkInformation() override;

    /// None while the machine is not connected.
    static Task<std::optional<ConnectionProfile>> GetInternetConnectionProfile();
    static Task<bool> HasInternetAccess();

Q_SIGNALS:
    /// The profile or its connectivity level may have changed.
    void networkStatusChanged();

private:
    std::unique_ptr<BusSignal> _changes;
};

} // namespace Pevra
