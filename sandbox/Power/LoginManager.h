#pragma once

#include "sandbox/Network/BusService.h"
#include "sandbox/World.h"

#include <QDBusUnixFileDescriptor>

namespace Pevra::Sandbox {

/// logind's interface, once started: announces that the machine goes to sleep and wakes up.
class LoginManager : public Feature
{
public:
    explicit LoginManager(World& world);

    void Start() override { _bus.Start(); }

    void Suspend() { _prepareForSleep(true); }
    void Resume() { _prepareForSleep(false); }
    /// Whether a program holds a delay, with which it asks the machine to wait before it sleeps.
    bool IsSleepDelayed() const;

private:
    QVariantList _inhibit();
    void _prepareForSleep(bool isGoingToSleep);

    /// Our ends of the pipes whose other ends are the delays.
    std::vector<QDBusUnixFileDescriptor> _delays;
    BusService _bus{"org.freedesktop.login1"};
};

} // namespace Pevra::Sandbox
