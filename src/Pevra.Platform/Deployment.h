#pragma once

#include <QStringList>

namespace Pevra {

/// Where the outside services are: the deployment file. What the file leaves out is empty, and a request to an empty
/// address fails as one to an unreachable service does. Addresses have no closing slash; hosts may name a port.
struct Deployment
{
    struct
    {
        QString ProductionHost;
        QString DevelopmentHost;
    } ClientsApi;

    struct
    {
        QString ProductionHost;
        QString StagingHost;
    } BillingApi;

    struct
    {
        QString Url;
        QString LiveKey;
        QString TestKey;
    } Payments;

    struct
    {
        QString Site;
        QString Support;
        QString StaticContent;
        QString CloudStorage;
    } Web;

    struct
    {
        QString Geocoder;
        /// An address with the places "{z}", "{x}" and "{y}".
        QString Tiles;
        QString Key;
    } Maps;

    QString PushRelay;
    /// Where a device in set-up mode answers on its own Wi-Fi network.
    QString DeviceHost = "192.168.240.1";
    QStringList WifiSettingsCommand;
    /// The absolute path of an authority that HTTPS trusts besides the system's.
    QString ExtraCaFile;
    /// "desktop", "tablet" or "phone"; empty leaves it to the hardware.
    QString FormFactor;

    /// Reads `$PEVRA_DEPLOYMENT`, else `pevra/deployment.json` in the XDG configuration folders.
    static Deployment Load();
    /// A missing or malformed file fails with a message for the user that names the file and the key.
    static Deployment Load(const QString& path);

    /// What was installed last; until then, a deployment without addresses.
    static const Deployment& Current();
    static void Install(Deployment deployment);
};

} // namespace Pevra
