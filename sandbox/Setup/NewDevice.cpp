/*
 * Plays a device in setup mode, from its own Wi-Fi network to the configuration that it accepts.
 * The command `join-wifi` chooses the kind and puts the machine on the device's network, and only
 * then do the routes answer. A valid configuration is stored and the machine goes back to the home
 * network, which cuts off further requests until the next `join-wifi`. Whether the credentials
 * were right is worked out later, by comparing the stored texts with AccessPoints.
 */
#include "NewDevice.h"

#include "Pevra.Toolkit/Format.h"
#include "SetupRecords.h"
#include "sandbox/Network/NetworkManager.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace Pevra::Sandbox {

namespace {

const QMap<QString, QString> KindCodes{
    {"doorbell", "doorbell"}, {"camera", "mounto_cam"}, {"wired", "hwb_v1"}, {"chime", "chime"}};

Answer Xml(const QString& document, int status = 200)
{
    return Answer::Text(document.toUtf8(), status, "text/xml");
}

void Check(bool isRight, const QString& complaint)
{
    // Throws out of the handler, so code after a Check can rely on its condition.
    if (!isRight)
        throw Refusal(Xml("<status>" + complaint + "</status>", 400));
}

NewDevice::Configuration Parse(const QString& document)
{
    NewDevice::Configuration texts;
    // The names of the open elements, from the root down. With network, client, wireless and ssid
    // open, leaving out the root gives the key "client/wireless/ssid".
    QStringList path;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            path << xml.name().toString();
        else if (xml.isEndElement())
            path.removeLast();
        else if (xml.isCharacters())
            texts[path.mid(1).join('/')] += xml.text();
        // The path is empty before the root opens and after it closes, which is allowed; otherwise
        // the root must be "network".
        Check(path.isEmpty() || path.front() == "network", "wrong root");
    }
    // The loop also ends at a syntax error, so reaching the end does not prove that the document
    // is whole.
    Check(!xml.hasError(), "malformed");
    return texts;
}

} // namespace

NewDevice::NewDevice(World& world)
    : AccessPoints{{"Garden Cabin", 64, "wpa-personal", WifiPassword, 11},
                   {NetworkManager::HomeNetwork, 41, "wpa-personal", WifiPassword},
                   {NetworkManager::HomeNetwork, 68, "wpa-personal", WifiPassword, 1},
                   {"Old Router", 69, "wep", QString("1:") + WifiPassword, 3},
                   {"Corner Café Guests", 82, "none", {}, 9}},
      _world(world)
{
    _route("GET gainspan/system/prov/ap_list", &NewDevice::_accessPoints);
    _route("GET gainspan/system/config/network", &NewDevice::_network);
    _route("POST gainspan/system/config/network", &NewDevice::_configure);
    world.AddCommand(
        {"join-wifi [doorbell|camera|wired|chime|home|NETWORK]",
         Format("Join the network of a new device, or another one; every Wi-Fi password is \"{0}\"", WifiPassword),
         std::bind_front(&NewDevice::_joinWifi, this)});
}

QString NewDevice::MacAddress() const
{
    // The serial adds four hexadecimal digits as long as it stays between 0x1000 and 0xFFFF, which
    // keeps the address at twelve.
    return "02a1c07e" + QString::number(_serial, 16);
}

QString NewDevice::OwnNetwork() const
{
    // With the first serial, 0x4F20, the last six digits are 7e4f20, so a doorbell's network is
    // "Pevra-7E4F20" and a chime's "Chime-7E4F20".
    return (Kind == "chime" ? "Chime-" : "Pevra-") + MacAddress().right(6).toUpper();
}

bool NewDevice::IsOnline() const
{
    // The SSID, security and password must all fit the same entry; an open network ignores the
    // password. Before a configuration is accepted the SSID reads as empty, which fits none of the
    // networks listed at the start.
    return std::ranges::any_of(AccessPoints, [this](const AccessPoint& network) {
        return network.Ssid == _accepted["client/wireless/ssid"] &&
               network.Security == _accepted["client/wireless/security"] &&
               (network.Security == "none" || network.Password == _accepted["client/wireless/password"]);
    });
}

void NewDevice::UnboxNext()
{
    // The new serial also renames the device's network, so its routes stay closed until
    // `join-wifi` runs again.
    ++_serial;
    _accepted.clear();
}

QString NewDevice::_joinWifi(const QStringList& arguments)
{
    // Joined again with spaces, so that a name such as "Garden Cabin" can be typed without quotes.
    QString network = arguments.join(' ');
    if (network.isEmpty() || KindCodes.contains(network)) {
        // The order matters: _guessKind reads _wasAsked before it is reset, and OwnNetwork needs
        // the new Kind for its prefix.
        Kind = network.isEmpty() ? _guessKind() : KindCodes[network];
        _wasAsked = false;
        network = OwnNetwork();
    } else if (network == "home") {
        network = NetworkManager::HomeNetwork;
    }
    _world.Get<NetworkManager>().Join(network);
    return "Joined " + network + '.';
}

/// The Wi-Fi settings button runs `join-wifi` without a kind, and the cloud's record names none either.
QString NewDevice::_guessKind() const
{
    // The application ignores the network of another family than it is setting up, so the last guess was wrong.
    if (_isJoined() && !_wasAsked)
        return Kind == "chime" ? "doorbell" : "chime";

    const auto* record = _world.Get<SetupRecords>().Latest();
    if (!record)
        return Kind;
    const auto isNamed = [record](const char* pattern) {
        return record->Name.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
    };
    // The first match wins, so the order decides: with a ChimeType of 0, "Hall Cam" is a chime,
    // not a camera. "Front" alone is a camera, while "Front Door" falls through to the doorbell.
    if (record->ChimeType != 0 || isNamed("wired"))
        return "hwb_v1";
    if (isNamed("chime|stairs|hall"))
        return "chime";
    return isNamed("cam|yard|^front$|^side$") ? "mounto_cam" : "doorbell";
}

bool NewDevice::_isJoined() const
{
    return _world.Get<NetworkManager>().Network() == OwnNetwork();
}

void NewDevice::_route(const QString& pattern, Answer (NewDevice::*answer)(const Request&))
{
    _world.Device.Route(pattern, [this, answer](const Request& request) {
        // Off the device's network, the connection is closed without an answer, as if nothing were
        // there.
        if (!_isJoined())
            return Answer::Close();
        // Set before the handler runs, so even a refused request shows that the guessed kind was
        // right.
        _wasAsked = true;
        return (this->*answer)(request);
    });
}

Answer NewDevice::_accessPoints(const Request&)
{
    QString list;
    for (int index = 0; const AccessPoint& network : AccessPoints) {
        list += Format("<ap><index>{0}</index><ssid>{1}</ssid><rssi>{2}</rssi><nw_type>infra</nw_type>"
                       "<security>{3}</security><channel>{4}</channel></ap>",
                       ++index, network.Ssid.toHtmlEscaped(), network.Rssi, network.Security, network.Channel);
    }
    return Xml("<ap_list>" + list + "</ap_list>");
}

Answer NewDevice::_network(const Request&)
{
    // A device without a configuration reports "none". One whose stored credentials fit no network
    // reports "auth_failed", which a client sees after joining the device's network again.
    return Xml(Format("<network><mode>limited-ap</mode><client><ip><ip_type>dhcp</ip_type></ip></client>"
                      "<object_id>{0}</object_id><mac_addr>{1}</mac_addr><last_error>{2}</last_error></network>",
                      _accepted.value("object_id").toHtmlEscaped(), MacAddress(),
                      _accepted.isEmpty() || IsOnline() ? "none" : "auth_failed"));
}

Answer NewDevice::_configure(const Request& request)
{
    const QString document = QString::fromUtf8(request.Body);
    Check(request.Header("Content-Type").startsWith("text/xml"), "wrong content type");
    // The declaration must match to the letter, line break included. Its "utf-16" has no effect on
    // the reading, since the body is already decoded as UTF-8 and Parse gets a QString.
    Check(document.startsWith("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"), "wrong declaration");

    const Configuration given = Parse(document);
    // The map is const, so looking up a missing path gives an empty text and adds nothing; the
    // checks below treat missing and empty alike.
    Check(given["mode"] == "client" && given["app_mode"] == "usr", "wrong mode");
    QStringList needed{"object_id", "client/secret_key", "client/wireless/channel", "client/wireless/security",
                       "client/ip/ip_type"};
    if (given["client/ip/ip_type"] == "static")
        needed << "client/ip/ip_addr" << "client/ip/subnetmask" << "client/ip/gateway" << "client/ip/dns_addr";
    if (given["client/wireless/security"] == "wep")
        needed << "client/wireless/wepauth";
    for (const QString& path : needed)
        Check(!given[path].isEmpty(), "missing " + path);

    // Wrong credentials are accepted here too and show up only through IsOnline.
    _accepted = given;
    // From here on _isJoined is false, whichever network was configured. This answer still goes
    // out, because _route tested that before calling.
    _world.Get<NetworkManager>().Join(NetworkManager::HomeNetwork);
    return Xml("<status>ok</status>");
}

} // namespace Pevra::Sandbox
