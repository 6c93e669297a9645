#pragma once

#include "Pevra.Contracts/IDingService.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Contracts/IIncomingDingHandler.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/ISipService.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"

#include <set>

namespace Pevra {

/// Polls the cloud for events in progress, and takes each new one, once, to a live call.
/// Of a Start and a Stop that overlap, the later one wins.
class IncomingDingAgent : public IIncomingDingAgent, public Owner
{
public:
    static constexpr Duration DingCheckInterval = 10s;

    IncomingDingAgent(std::shared_ptr<ISessionService> sessionService, std::shared_ptr<IDingService> dingService,
                      std::shared_ptr<IIncomingDingHandler> incomingDingHandler,
                      std::shared_ptr<ISipService> sipService);

    Task<> Start() override;
    Task<> Stop() override;
    Task<> Handle(quint64 dingId) override;
    Task<> AcceptCall() override;
    Task<> DismissCall() override;
    void ChangeDingCheckInterval(int interval) override;
    Task<std::shared_ptr<ISipSession>> ActiveSipSession() override;
    Task<std::optional<Ding>> ActiveDing() override;

private:
    void _onLogin();
    void _onLogout();
    void _handleStateChange();
    bool _shouldPoll() const { return _isLoggedIn && _isStarted; }
    Task<> _startPolling();
    Task<> _checkActiveDings();
    /// Takes the first of the cloud's active events that it can.
    Task<> _handleActiveDings();
    /// Whether the event was handled.
    Task<bool> _handleIncomingDing(Ding ding);
    Task<bool> _mayConnect(Ding ding);
    Task<> _present(Ding ding, std::shared_ptr<ISipSession> sipSession);

    const Logger _log{"IncomingDingAgent"};
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IDingService> _dingService;
    const std::shared_ptr<IIncomingDingHandler> _incomingDingHandler;
    const std::shared_ptr<ISipService> _sipService;

    /// The events that were taken, were refused or failed; none of them is tried again.
    std::set<quint64> _handledDings;
    bool _isLoggedIn = false;
    /// The last request was a Start, which takes effect once the token has been checked.
    bool _isStartRequested = false;
    bool _isStarted = false;
    /// Exists from the end of the first check.
    std::optional<Timer> _timer;
    /// A check is under way; a tick meanwhile sends no second request beside it.
    bool _isChecking = false;
    /// The event that was offered last, and its session.
    std::shared_ptr<DingHandlingEventArgs> _active;
};

} // namespace Pevra
