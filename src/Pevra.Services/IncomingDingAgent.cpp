#include "IncomingDingAgent.h"

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Logged.h"

namespace Pevra {

namespace {

constexpr int ConnectionTries = 5;

} // namespace

IncomingDingAgent::IncomingDingAgent(std::shared_ptr<ISessionService> sessionService,
                                     std::shared_ptr<IDingService> dingService,
                                     std::shared_ptr<IIncomingDingHandler> incomingDingHandler,
                                     std::shared_ptr<ISipService> sipService)
    : _sessionService(std::move(sessionService)), _dingService(std::move(dingService)),
      _incomingDingHandler(std::move(incomingDingHandler)), _sipService(std::move(sipService))
{
    Connect(_sessionService.get(), &ISessionService::OnLogin, this, &IncomingDingAgent::_onLogin);
    Connect(_sessionService.get(), &ISessionService::OnLogout, this, &IncomingDingAgent::_onLogout);
}

Task<> IncomingDingAgent::Start()
{
    _log.Info("Starting IncomingDingAgent");
    _isStartRequested = true;
    co_await _sessionService->ValidateAuthKey();
    _isLoggedIn = _sessionService->IsLoggedIn();
    _isStarted = _isStartRequested;
    _handleStateChange();
}

Task<> IncomingDingAgent::Stop()
{
    _log.Info("Stopping IncomingDingAgent");
    _isStartRequested = _isStarted = false;
    _handleStateChange();
    co_return;
}

Task<> IncomingDingAgent::Handle(quint64 dingId)
{
    if (!_isStarted)
        co_return;
    // A notified event is nearly always called: the component gets ready while the event is fetched.
    _sipService->Prepare();
    const auto ding = co_await _dingService->Get(dingId);
    if (_handledDings.contains(dingId))
        _log.Info("Ding already handled: {0}", dingId);
    if (ding)
        co_await _handleIncomingDing(*ding);
}

Task<> IncomingDingAgent::AcceptCall()
{
    if (const auto session = co_await _sipService->CurrentSession())
        co_await session->Accept();
}

Task<> IncomingDingAgent::DismissCall()
{
    if (const auto session = co_await _sipService->CurrentSession())
        co_await session->Decline();
}

void IncomingDingAgent::ChangeDingCheckInterval(int interval)
{
    if (!_timer)
        return;
    if (interval == -1)
        _timer->Stop();
    else
        _timer->SetInterval(std::chrono::seconds(interval));
}

Task<std::shared_ptr<ISipSession>> IncomingDingAgent::ActiveSipSession()
{
    co_return _active ? _active->SipSession : nullptr;
}

Task<std::optional<Ding>> IncomingDingAgent::ActiveDing()
{
    co_return _active ? std::optional(_active->Ding) : std::nullopt;
}

void IncomingDingAgent::_onLogin()
{
    _isLoggedIn = true;
    _handleStateChange();
}

void IncomingDingAgent::_onLogout()
{
    _isLoggedIn = false;
    _handleStateChange();
}

void IncomingDingAgent::_handleStateChange()
{
    if (_shouldPoll())
        Spawn(_startPolling());
    else if (_timer)
        _timer->Stop();
}

Task<> IncomingDingAgent::_startPolling()
{
    co_await _checkActiveDings();
    if (!_timer)
        _timer.emplace(DingCheckInterval, [this] { return _checkActiveDings(); });
    // The check may have opened the call screen, which stops the agent.
    if (_shouldPoll() && !_timer->IsRunning())
        _timer->Start();
}

Task<> IncomingDingAgent::_checkActiveDings()
{
    if (std::exchange(_isChecking, true)) {
        _log.Info("The last check for active dings is still under way");
        co_return;
    }
    const auto checked = qScopeGuard([this] { _isChecking = false; });
    co_await Logged(*this, _log, "Check for active dings failed", _handleActiveDings(), FailureLevel::Info);
}

Task<> IncomingDingAgent::_handleActiveDings()
{
    for (const auto& ding : co_await _dingService->Active()) {
        if (co_await _handleIncomingDing(ding))
            break;
    }
}

Task<bool> IncomingDingAgent::_handleIncomingDing(Ding ding)
{
    try {
        // A poll and a notification may both bring the event this far; the first to add it connects.
        if (_handledDings.contains(ding.Id) || !co_await _mayConnect(ding) || !_handledDings.insert(ding.Id).second)
            co_return false;
        _log.Info("Handling ding: {0}", ding.Id);

        for (int attempt = 0; attempt < ConnectionTries; ++attempt) {
            if (const auto session = co_await _sipService->ConnectMultiple(ding)) {
                co_await _present(ding, session);
                co_return true;
            }
        }
        _log.Info("Unable to establish SIP connection");
        _handledDings.erase(ding.Id);
    } catch (const std::exception& error) {
        _log.Error(error, "Error on incoming ding -- ignoring forever");
        _handledDings.insert(ding.Id);
    }
    co_return false;
}

Task<bool> IncomingDingAgent::_mayConnect(Ding ding)
{
    if (!co_await _incomingDingHandler->CanHandle(ding)) {
        _log.Info("Incoming ding handler will not handle: {0}", ding.Id);
        _handledDings.insert(ding.Id);
        co_return false;
    }
    if (!co_await _sipService->IsInitialized()) {
        _log.Info("Unable to accept ding because sipservice is not initialized yet {0}", ding.Id);
        co_return false;
    }
    auto session = co_await _sipService->CurrentSession();
    // Between two of its endpoints a session has no call, and so is not the current one.
    if (!session && _active)
        session = _active->SipSession;
    if (session && session->IsActive()) {
        _log.Info("Unable to accept ding because another call is ongoing: {0}", ding.Id);
        co_return false;
    }
    co_return true;
}

Task<> IncomingDingAgent::_present(Ding ding, std::shared_ptr<ISipSession> sipSession)
{
    const auto args = _active = std::make_shared<DingHandlingEventArgs>(ding, sipSession);
    Q_EMIT HandlingDing(args);
    if (!args->Handled) {
        // What the handlers have queued comes first: a live view marks the event as its own there.
        co_await NextTurn();
        co_await _incomingDingHandler->Handle(args->Ding, sipSession);
    }
    Q_EMIT DingHandled(args->Ding);
}

} // namespace Pevra
