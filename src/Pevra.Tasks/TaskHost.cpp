/*
 * Runs the registered background tasks and decides whether push notifications go ahead. Fire
 * starts the tasks registered for a trigger, while those of kind Time run from timers. At
 * construction and on each change of the data folder, _reload brings the timers and the push
 * channel into line with what is registered and stored.
 */
#include "TaskHost.h"

#include "DismissDingHandler.h"
#include "TileUpdatePoller.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"

namespace Pevra {

namespace {

// The parameters are taken by value because the coroutine can outlive the caller's loop variables.
Task<> RunTask(QString entryPoint, BackgroundTaskInstance instance = {})
{
    if (entryPoint == TileUpdatePoller::EntryPoint)
        co_await std::make_shared<TileUpdatePoller>()->Run(instance);
    else if (entryPoint == DismissDingHandler::EntryPoint)
        co_await std::make_shared<DismissDingHandler>()->Run(instance);
    else
        throw Exception("There is no background task " + entryPoint);
}

} // namespace

TaskHost::TaskHost() : _watcher({AppFolders::Data()})
{
    Connect(&_watcher, &QFileSystemWatcher::directoryChanged, this, &TaskHost::_reload);
    Connect(&_presence, &UserPresence::userPresent, this, [this] { Fire(BackgroundTriggerKind::UserPresent); });
    _reload();
}

void TaskHost::Fire(BackgroundTriggerKind trigger, const BackgroundTaskInstance& instance)
{
    for (const auto& task : BackgroundExecutionManager::AllTasks()) {
        if (task.Trigger.Kind == trigger)
            Spawn(RunTask(task.EntryPoint, instance));
    }
}

void TaskHost::_reload()
{
    // Needs a timer to exist, so a host that starts with nothing registered does not report a
    // removal.
    if (!_timers.empty() && BackgroundExecutionManager::AllTasks().empty())
        Q_EMIT registrationsRemoved();
    _followRegistrations();
    _followChannel();
}

void TaskHost::_followRegistrations()
{
    for (const auto& task : BackgroundExecutionManager::AllTasks()) {
        // A name that already has a timer is skipped, so that folder changes do not restart its
        // interval.
        if (task.Trigger.Kind != BackgroundTriggerKind::Time || _timers.contains(task.Name))
            continue;
        const auto tick = [entryPoint = task.EntryPoint] { return RunTask(entryPoint); };
        _timers.try_emplace(task.Name, std::chrono::minutes(task.Trigger.Minutes), tick).first->second.Start();
    }
}

void TaskHost::_followChannel()
{
    const auto uri = PushNotificationChannel::StoredUri();
    // A missing address also counts as different: the channel is dropped and no new one is opened.
    if (_channel && _channel->Uri() != uri)
        _channel.reset();
    if (!_channel && uri) {
        _channel = std::make_unique<PushNotificationChannel>(*uri);
        connect(_channel.get(), &PushNotificationChannel::pushNotificationReceived, this,
                &TaskHost::_onPushNotification);
    }
}

void TaskHost::_onPushNotification(PushNotification& notification)
{
    // A session can end without a logout: the cloud refuses its token, or the settings are reset.
    const bool isSignedIn = _configuration->Get<Json>(ConfigurationKeys::Session).has_value();
    // The verdict goes back through the reference. A notification goes ahead only with a stored
    // session and no running application.
    notification.Cancel = !isSignedIn || SingleInstance::IsRunning(Program::Application());
}

} // namespace Pevra

#include "moc_TaskHost.cpp"
