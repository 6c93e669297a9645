#include "Launcher.h"

#include "Deployment.h"
#include "Pevra.Toolkit/Deferred.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace Pevra {

namespace {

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

} // namespace

bool Launcher::Launch(const QUrl& address)
{
    // Without a scheme the desktop would take it for a file: a page of a site that the deployment does not name.
    if (address != WifiSettings)
        return !address.isRelative() && QDesktopServices::openUrl(address);
    const auto command = WifiSettingsCommand();
    return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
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
