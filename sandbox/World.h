#pragma once

#include "Http/Host.h"

#include <QDir>
#include <QObject>

namespace Pevra::Sandbox {

/// One folder of the sandbox. Its constructor takes the World, adds its routes and commands, and stays cheap:
/// every test builds every feature. Features.cpp lists them.
class Feature
{
public:
    Feature() = default;
    virtual ~Feature() = default;
    Q_DISABLE_COPY_MOVE(Feature)

    /// Starts what is slow or takes a name on the bus. The program calls it; a test calls it where it needs it.
    virtual void Start() {}
};

/// Something that `pevra-sandbox NAME ARGUMENT...` makes happen.
struct WorldCommand
{
    /// The name and what may follow it: "press [DEVICE]".
    QString Usage;
    QString Help;
    /// Gives the line to print, or throws.
    std::function<QString(const QStringList& arguments)> Run;
};

/// Everything outside the application, on loopback. It lives on the main thread, so a test reads and changes its
/// state directly, and must keep the event loop running while it waits for anything that calls the world.
class World : public QObject
{
    Q_OBJECT

public:
    /// Writes the deployment file and the certificates into the folder.
    explicit World(const QString& folder);
    ~World() override;

    /// Under /clients_api/: over HTTPS as the production host, over HTTP as the development host.
    Host Api{"/clients_api/"};
    /// On one port as the production host and on another as the staging host.
    Host Billing{"/store/api/"};
    Host Payments;
    Host Site;
    Host Support;
    Host StaticContent;
    Host CloudStorage{"/static/"};
    /// The geocoder, and the tiles under "tiles/".
    Host Maps;
    Host PushRelay;
    /// A device in set-up mode, which is not on the internet and so does not go offline.
    Host Device{"/", Scheme::Http};
    /// One more host on the internet.
    Host& AddHost(const QString& prefix = "/", Scheme scheme = Scheme::Https);

    /// A feature may ask for those listed before it at once, and for any other from its routes and commands.
    template <typename T>
    T& Get() const
    {
        for (const auto& feature : _features) {
            if (auto* found = dynamic_cast<T*>(feature.get()))
                return *found;
        }
        throw std::logic_error(std::string("The world has no feature ") + typeid(T).name());
    }
    /// Starts every feature.
    void Start();

    /// The deployment settings. A feature's constructor may add to them; a later change needs WriteDeployment.
    Json Deployment;
    void WriteDeployment() const;
    QString DeploymentFile() const { return Folder.filePath("deployment.json"); }
    /// The certificate of Authority::Trusted.
    QString AuthorityFile() const { return Folder.filePath("ca.pem"); }
    /// Writes a file that only the user can read into the folder, and gives its path.
    QString WriteFile(const QString& name, const QByteArray& contents) const;
    const QDir Folder;

    void AddCommand(WorldCommand command);
    const std::vector<WorldCommand>& Commands() const { return _commands; }
    /// Runs a command, given its name and arguments.
    QString Run(const QStringList& words);
    /// The program and arguments with which another process runs a command in this world.
    QStringList CommandLine(const QStringList& words) const;

    bool IsOnline() const { return _isOnline; }
    void SetOnline(bool isOnline);

Q_SIGNALS:
    void onlineChanged(bool isOnline);

private:
    template <typename T>
    void _add()
    {
        _features.push_back(std::make_unique<T>(*this));
    }
    void _addFeatures();
    Json _addresses();

    bool _isOnline = true;
    std::vector<std::unique_ptr<Host>> _addedHosts;
    std::vector<WorldCommand> _commands;
    std::vector<std::unique_ptr<Feature>> _features;
};

} // namespace Pevra::Sandbox
