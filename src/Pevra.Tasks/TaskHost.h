#pragma once

#include "IBackgroundTask.h"
#include "TaskBootstrapper.h"

#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Platform/Lifecycle/BackgroundExecutionManager.h"
#include "Pevra.Platform/Lifecycle/UserPresence.h"
#include "Pevra.Platform/Notifications/PushNotificationChannel.h"

#include <QFileSystemWatcher>

namespace Pevra {

/// What `pevra-tasks` does: it fires the triggers of the registered background tasks and, while the application is
/// closed, shows the toasts of the push channel. It follows what the application stores in the data folder.
class TaskHost : public QObject
{
    Q_OBJECT

public:
    TaskHost();

    /// Runs every task that is registered for this kind of trigger.
    void Fire(BackgroundTriggerKind trigger, const BackgroundTaskInstance& instance = {});

Q_SIGNALS:
    /// The data folder has been emptied or deleted, and with it everything that there was to do.
    void registrationsRemoved();

private:
    void _reload();
    void _followRegistrations();
    void _followChannel();
    void _onPushNotification(PushNotification& notification);

    TaskBootstrapper _bootstrapper;
    const std::shared_ptr<IConfigurationService> _configuration = _bootstrapper.Service<IConfigurationService>();
    QFileSystemWatcher _watcher;
    UserPresence _presence;
    /// By the name of the registration.
    std::map<QString, Timer> _timers;
    std::unique_ptr<PushNotificationChannel> _channel;
};

} // namespace Pevra
