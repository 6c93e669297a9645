/*
 * Hands out sleep delays and announces sleep and waking over the bus. Each delay is a pipe: the
 * caller gets the write end, and the read end stays here to show whether the other is still open.
 * Suspend sends its signal at once and does not wait for the delays.
 */
#include "LoginManager.h"

#include "Pevra.Toolkit/Exception.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace Pevra::Sandbox {

namespace {

constexpr auto ManagerPath = "/org/freedesktop/login1";

} // namespace

LoginManager::LoginManager(World& world)
{
    _bus.AddMethod(ManagerPath, "Inhibit", [this](const QVariantList&) { return _inhibit(); });
    world.AddCommand({"suspend", "Announces that the machine goes to sleep.", [this](const QStringList&) {
                          Suspend();
                          return "The machine sleeps.";
                      }});
    world.AddCommand({"resume", "Announces that the machine has woken up.", [this](const QStringList&) {
                          Resume();
                          return "The machine is awake.";
                      }});
}

bool LoginManager::IsSleepDelayed() const
{
    return std::ranges::any_of(_delays, [](const auto& delay) {
        pollfd hangUp{delay.fileDescriptor()};
        // Poll reports a hang-up even though no events are asked for. A result of 0 therefore
        // means that a write end is still open, while a released delay gives 1.
        return poll(&hangUp, 1, 0) == 0;
    });
}

QVariantList LoginManager::_inhibit()
{
    int ends[2];
    // Without O_CLOEXEC, a program started from here would inherit the write end and keep the
    // delay alive.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Exception("Cannot make a pipe");
    _delays.emplace_back().giveFileDescriptor(ends[0]);
    QDBusUnixFileDescriptor delay;
    // The descriptor object owns this end and closes our copy with its last reference, which
    // leaves the client's copy to decide.
    delay.giveFileDescriptor(ends[1]);
    return {QVariant::fromValue(delay)};
}

void LoginManager::_prepareForSleep(bool isGoingToSleep)
{
    _bus.Emit(ManagerPath, "org.freedesktop.login1.Manager", "PrepareForSleep", {isGoingToSleep});
}

} // namespace Pevra::Sandbox
