#pragma once

#include "Pevra.Contracts/IDingService.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// A page's request that a device call the application, and the wait for that call. The call itself arrives like any
/// other event, through the agent's HandlingDing.
class LiveViewRequest : public QObject, public Owner
{
    Q_OBJECT

public:
    static constexpr int TimeoutSeconds = 30;
    /// The seconds between two polls for events, while waiting and otherwise.
    static constexpr int VodDingInterval = 1;
    static constexpr int StandardDingInterval = 10;

    LiveViewRequest(std::shared_ptr<IIncomingDingAgent> incomingDingAgent, std::shared_ptr<IDingService> dingService);

    /// Asks the cloud and then, unless stopped meanwhile, quickens the poll and starts the time-out.
    Task<> Send(qint64 deviceId);
    /// Ends the time-out and slows the poll again.
    void StopWaiting();

    /// Tells the user that the call has not come.
    static Task<> ShowUnavailable();

Q_SIGNALS:
    /// Raised once for a request that has not been stopped in time.
    void timedOut();

private:
    void _onTick();

    const std::shared_ptr<IIncomingDingAgent> _incomingDingAgent;
    const std::shared_ptr<IDingService> _dingService;
    bool _isWaiting = false;
    Timer _timer{std::chrono::seconds(TimeoutSeconds), [this] { _onTick(); }};
};

} // namespace Pevra
