/*
 * Turns logind's PrepareForSleep signal into `suspending` and `resuming`, and keeps a delay on
 * sleep in hand once deferrals are enabled. The delay is taken ahead, at EnableDeferrals and after
 * each waking, because it has to be held before sleep is announced.
 */
#include "PowerEvents.h"

#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QDBusUnixFileDescriptor>

namespace Pevra {

namespace {

BusObject LoginManager()
{
    return {QDBusConnection::SystemBus, "org.freedesktop.login1", "/org/freedesktop/login1",
            "org.freedesktop.login1.Manager"};
}

} // namespace

PowerEvents::PowerEvents()
    : _prepareForSleep(LoginManager(), "PrepareForSleep",
                       [this](const QVariantList& arguments) { _onPrepareForSleep(arguments.value(0).toBool()); })
{}

void PowerEvents::EnableDeferrals()
{
    _areDeferralsEnabled = true;
    Spawn(_takeSleepDelay());
}

void PowerEvents::_onPrepareForSleep(bool isGoingToSleep)
{
    if (isGoingToSleep) {
        // The exchange leaves no reference here, so the machine may sleep as soon as the receivers
        // have dropped theirs. The deferral is null when no delay was obtained.
        Q_EMIT suspending(std::exchange(_sleepDelay, nullptr));
        return;
    }
    if (_areDeferralsEnabled)
        Spawn(_takeSleepDelay());
    Q_EMIT resuming();
}

Task<> PowerEvents::_takeSleepDelay()
{
    try {
        // The delay lasts until the file descriptor in the answer is closed.
        const auto answer = co_await LoginManager().Call("Inhibit", {"sleep", "Pevra", "Pausing calls", "delay"});
        _sleepDelay = std::make_shared<QDBusUnixFileDescriptor>(answer.value(0).value<QDBusUnixFileDescriptor>());
    } catch (const std::exception& error) {
        Logger("PowerEvents").Info(error, "Sleep cannot be delayed");
    }
}

} // namespace Pevra

#include "moc_PowerEvents.cpp"
