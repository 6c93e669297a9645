#pragma once

#include "Pevra.Platform/Bus.h"

namespace Pevra {

/// The machine's going to sleep and waking up, as logind announces them. Without logind nothing is heard.
class PowerEvents : public QObject, public Owner
{
    Q_OBJECT

public:
    /// The machine waits with sleeping, for a few seconds at most, while a copy of this lives.
    using Deferral = std::shared_ptr<void>;

    PowerEvents();

    /// From now on the deferrals that `suspending` carries hold the machine back.
    void EnableDeferrals();

Q_SIGNALS:
    void suspending(Pevra::PowerEvents::Deferral deferral);
    void resuming();

private:
    void _onPrepareForSleep(bool isGoingToSleep);
    Task<> _takeSleepDelay();

    bool _areDeferralsEnabled = false;
    Deferral _sleepDelay;
    BusSignal _prepareForSleep;
};

} // namespace Pevra
