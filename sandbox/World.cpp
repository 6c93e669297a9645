/*
 * Builds the simulated internet in one folder and controls it while it runs. The constructor
 * collects the hosts' addresses, writes the certificate, builds the features and then writes the
 * deployment file. After that, commands are found by name, and one switch makes the internet hosts
 * reachable or unreachable together.
 */
#include "World.h"

#include "Authority.h"
#include "Pevra.Toolkit/Exception.h"

#include <QCoreApplication>

namespace Pevra::Sandbox {

namespace {

QString HostAndPort(const QString& origin)
{
    return origin.section("://", 1);
}

} // namespace

World::World(const QString& folder) : Folder(QDir(folder).absolutePath())
{
    // The addresses must be in place before the features are built, since their constructors may
    // add to the deployment, and the file is written last so that it holds those additions.
    Deployment = _addresses();
    WriteFile(AuthorityFile(), Authority::Trusted().CertificatePem());
    _addFeatures();
    AddCommand({"offline", "Cut the connection to the internet", [this](const QStringList&) {
                    SetOnline(false);
                    return "The internet is unreachable.";
                }});
    AddCommand({"online", "Bring it back", [this](const QStringList&) {
                    SetOnline(true);
                    return "The internet is back.";
                }});
    WriteDeployment();
}

World::~World()
{
    // A feature may use those before it to the last.
    for (auto feature = _features.rbegin(); feature != _features.rend(); ++feature)
        feature->reset();
}

// Each host has its own allocation, so the reference stays good when the vector grows. A host
// added while the world is offline starts out unreachable like the others.
Host& World::AddHost(const QString& prefix, Scheme scheme)
{
    Host& host = *_addedHosts.emplace_back(std::make_unique<Host>(prefix, scheme));
    host.SetReachable(_isOnline);
    return host;
}

void World::Start()
{
    for (const auto& feature : _features)
        feature->Start();
}

void World::WriteDeployment() const
{
    WriteFile(DeploymentFile(), QByteArray::fromStdString(Deployment.dump(2)));
}

// The name may contain folders, which are created as needed, and an existing file is overwritten.
QString World::WriteFile(const QString& name, const QByteArray& contents) const
{
    const QString path = Folder.filePath(name);
    Folder.mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) || file.write(contents) < 0)
        throw Exception("Cannot write " + path + ": " + file.errorString());
    return path;
}

void World::AddCommand(WorldCommand command)
{
    _commands.push_back(std::move(command));
}

QString World::Run(const QStringList& words)
{
    for (const WorldCommand& command : _commands) {
        // Only the first word of the usage counts: "press [DEVICE]" answers to "press" and
        // receives the words after it. If two commands share a name, the one added first runs.
        if (command.Usage.section(' ', 0, 0) == words.value(0))
            return command.Run(words.mid(1));
    }
    throw Exception("There is no command \"" + words.value(0) + "\"; --help lists them.");
}

QStringList World::CommandLine(const QStringList& words) const
{
    // The folder was made absolute in the constructor, so the command works from whatever
    // directory the other process runs in.
    return QStringList{QCoreApplication::applicationDirPath() + "/pevra-sandbox", "--folder", Folder.path()} + words;
}

void World::SetOnline(bool isOnline)
{
    // Setting the present state again does nothing, so the signal marks real changes only.
    if (std::exchange(_isOnline, isOnline) == isOnline)
        return;
    for (Host* host : {&Api, &Billing, &Payments, &Site, &Support, &StaticContent, &CloudStorage, &Maps, &PushRelay})
        host->SetReachable(isOnline);
    for (const auto& host : _addedHosts)
        host->SetReachable(isOnline);
    // Emitted after all the hosts have switched, so that receivers meet the new state everywhere.
    Q_EMIT onlineChanged(isOnline);
}

// Does more than read: AlsoListen opens the second listeners of the API and billing hosts, so this
// runs once, from the constructor. The "extraCaFile" entry has to match the name in AuthorityFile.
Json World::_addresses()
{
    return {
        {"clientsApi",
         {{"productionHost", HostAndPort(Api.Origin())},
          {"developmentHost", HostAndPort(Api.AlsoListen(Scheme::Http))}}},
        {"billingApi",
         {{"productionHost", HostAndPort(Billing.Origin())},
          {"stagingHost", HostAndPort(Billing.AlsoListen(Scheme::Https))}}},
        {"payments", {{"url", Payments.Origin()}, {"liveKey", "sandbox-live-key"}, {"testKey", "sandbox-test-key"}}},
        {"web",
         {{"site", Site.Origin()},
          {"support", Support.Origin()},
          {"staticContent", StaticContent.Origin()},
          {"cloudStorage", CloudStorage.Origin() + "/static"}}},
        {"maps", {{"geocoder", Maps.Origin()}, {"tiles", Maps.Url("tiles/{z}/{x}/{y}.png")}, {"key", ""}}},
        {"pushRelay", PushRelay.Origin()},
        {"deviceHost", HostAndPort(Device.Origin())},
        {"wifiSettingsCommand", CommandLine({"join-wifi"})},
        {"extraCaFile", "ca.pem"},
        {"formFactor", "desktop"},
    };
}

} // namespace Pevra::Sandbox

#include "moc_World.cpp"
