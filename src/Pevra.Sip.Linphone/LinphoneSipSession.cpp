#include "LinphoneSipSession.h"

#include "LinphoneSipService.h"
#include "SipAddress.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Contracts/VideoSink.h"
#include "Pevra.Toolkit/Logged.h"
#include "Pevra.Toolkit/Spawn.h"

namespace Pevra {

namespace {

QString NameOf(SipSessionState state)
{
    constexpr const char* names[] = {"None",       "Connecting", "Reconnecting", "Connected",
                                     "Terminated", "Error",      "Paused",       "Resuming"};
    return names[qToUnderlying(state)];
}

} // namespace

LinphoneSipSession::LinphoneSipSession(std::shared_ptr<IConfigurationService> configurationService,
                                       std::shared_ptr<ILinphoneService> linphoneService,
                                       std::shared_ptr<IAppMetadataService> appMetadataService,
                                       std::shared_ptr<IDingService> dingService,
                                       std::shared_ptr<IUserHardwareService> userHardwareService)
    : _configurationService(std::move(configurationService)), _linphoneService(std::move(linphoneService)),
      _appMetadataService(std::move(appMetadataService)), _dingService(std::move(dingService)),
      _userHardwareService(std::move(userHardwareService))
{
    Pevra::Connect(_linphoneService.get(), &ILinphoneService::CallStatusChanged, this,
                   &LinphoneSipSession::_onCallStatusChanged);
    connect(_linphoneService.get(), &ILinphoneService::CallMediaChanged, this,
            [this](const ISipSession* session, const CallMedia& media) {
                if (session == this && std::exchange(_media, media) != media)
                    Q_EMIT MediaChanged();
            });
}

bool LinphoneSipSession::IsActive() const
{
    return _state != SipSessionState::None && _state != SipSessionState::Terminated && _state != SipSessionState::Error;
}

Task<bool> LinphoneSipSession::_connect(Ding ding, Mode mode)
{
    // A second try leaves the first one's call as it is.
    if (_phase != Phase::Unused)
        throw Exception("Already tried to connect this SIP session");
    _phase = Phase::Placing;
    _ding = ding;
    if (mode == Mode::Multiple)
        _dingId = ding.Id;
    _state = SipSessionState::Connecting;
    _statistics.Begin(ding, _appMetadataService->StartTime());
    _userHardwareService->EnableSpeakerphoneIfAvailable();

    if (!co_await _performConnection(mode))
        co_return false;
    _log.Info(mode == Mode::Multiple ? "Multi Mode Ding {0} conntected" : "Ding {0} conntected", ding.Id);
    Spawn(_callActivityLoop(mode));
    co_return true;
}

Task<bool> LinphoneSipSession::_performConnection(Mode mode)
{
    const auto endpoint = _nextEndpoint();
    if (!endpoint) {
        _log.Info("No more available SIP endpoints to connect to");
        _fail("Exhausted all SIP endpoints");
        co_return false;
    }
    ++_connectionAttempt;
    _ding.SipTo = _rewrite(endpoint->Uri);
    _log.Info("** FORCE TLS, rewritten endpoint: {0}", _ding.SipTo);
    _log.Info("Attempting SIP call to {0} (Attempt {1} of max {2}, timeout: {3})", _ding.SipTo, _connectionAttempt,
              std::max<std::size_t>(_ding.SipEndpoints.size(), 1), endpoint->Timeout);

    auto placing = _place(mode, *endpoint);
    // A single call's failure is its caller's.
    const bool isPlaced = mode == Mode::Single ? co_await std::move(placing)
                                               : co_await Logged(*this, _log, "Linphone Service Exception",
                                                                 std::move(placing), false, FailureLevel::Info);
    _hasCall = isPlaced;
    _statistics.Placed();
    co_return isPlaced;
}

Task<bool> LinphoneSipSession::_place(Mode mode, SipEndpoint endpoint)
{
    if (mode == Mode::Multiple && !_linphoneService->IsInCall())
        _linphoneService->Cleanup();
    const LinphoneCallRequest request{
        _ding.SipTo,     _ding.SipFrom, _sendImagePath(), _ding.AudioJitterBufferMs, _ding.VideoJitterBufferMs,
        endpoint.Timeout};
    // Already now, so that a hang-up reaches a call that is still being placed.
    _hasCall = true;
    if (mode == Mode::Single)
        co_return co_await _linphoneService->Connect(Shared(this), request);
    const bool isPlaced = co_await _linphoneService->ConnectMultiple(Shared(this), request);
    _log.Info("Linphone Connect Service Success");
    co_return isPlaced;
}

std::optional<SipEndpoint> LinphoneSipSession::_nextEndpoint() const
{
    if (_connectionAttempt < _ding.SipEndpoints.size())
        return _ding.SipEndpoints[_connectionAttempt];
    if (_connectionAttempt == 0)
        return SipEndpoint{.Uri = _ding.SipTo};
    return std::nullopt;
}

QString LinphoneSipSession::_rewrite(QString address) const
{
    if (const auto server = _configurationService->Get(ConfigurationKeys::SipServer))
        address = SipAddress::WithServer(address, server->trimmed().isEmpty() ? _ding.SipEndpoint : *server);
    return SipAddress::OverTls(address);
}

QString LinphoneSipSession::_sendImagePath() const
{
    return LinphoneSipService::EmbeddedResource(_ding.DeviceKind == "doorbell" ? ConnectingDoorbellJpg
                                                                               : ConnectingPorchletJpg);
}

/// The call to the next endpoint starts muted and unseen, whatever the screen has asked for in the meantime.
Task<> LinphoneSipSession::_restoreControls()
{
    if (_mediaElement)
        _linphoneService->SetVideoPlayback(*_mediaElement);
    if (_isAccepted)
        _linphoneService->Accept();
    else if (_isAutoAccepted)
        _linphoneService->AutoAccept();
    co_await _switch(&_mic, _mic.IsMuted());
    co_await _switch(&_speaker, _speaker.IsMuted());
}

Task<> LinphoneSipSession::_callActivityLoop(Mode mode)
{
    _phase = Phase::Dialling;
    while (_state != SipSessionState::Terminated && _state != SipSessionState::Error) {
        try {
            co_await _pass();
        } catch (const std::exception& error) {
            _log.Info(error, "Iteration Exception");
            _fail(MessageOf(error));
        }
    }
    _log.Info("Stopping SIP iteration");
    _phase = Phase::Over;

    co_await Logged(*this, _log, "Exception sending disconnected event", _close(mode));
}

Task<> LinphoneSipSession::_pass()
{
    _statistics.Sample(*_linphoneService);
    if (_hasCall && _linphoneService->IsInCall())
        _linphoneService->Iterate();
    else
        _state = SipSessionState::Terminated;

    co_await Delay(IterateLoopMs);

    if (_phase != Phase::Unanswered)
        co_return;
    _phase = Phase::Dialling;
    if (_isHungUp || _isDeclined || _allSipSessionsCleared)
        co_return;
    _log.Info("Attempted call was released -- retrying");
    _state = SipSessionState::Reconnecting;
    if (co_await _performConnection(Mode::Multiple))
        co_await _restoreControls();
}

Task<> LinphoneSipSession::_close(Mode mode)
{
    if (mode == Mode::Single) {
        _fireDisconnected();
        if (std::exchange(_mediaElement, std::nullopt) && !_isSuperseded())
            _linphoneService->Cleanup();
        co_return;
    }
    if (_mediaElement && _isLonelySession) {
        _fireDisconnected();
        _mediaElement.reset();
        if (!_allSipSessionsCleared)
            co_await CleanUp();
    }
    if (_callBeingEnded == _ding.Id)
        co_await Destroy();
}

Task<> LinphoneSipSession::_onCallStatusChanged(LinphoneCallStateChangedEventArgs args)
{
    if (args.Session != this)
        co_return;
    if (args.Code == LinphoneCallCode::Released)
        _hasCall = false;
    if (_isFollowing())
        co_await Logged(*this, _log, "Exception evaluating changed call status", _evaluate(std::move(args)));
}

Task<> LinphoneSipSession::_evaluate(LinphoneCallStateChangedEventArgs args)
{
    using enum SipSessionState;
    // A call that the far end ends stays active until the loop has either dialled again or found it gone.
    const bool isEnding = _callBeingEnded == _ding.Id;
    if (!isEnding)
        _state = Connected;
    _statistics.Heard(args.Message);
    _log.Info("Call status change: {0} ({1})", args.Code, args.Message);

    const bool isSettled = _phase == Phase::Connected || _isDeclined;
    switch (args.Code) {
    case LinphoneCallCode::OutgoingInit:
        co_return _changeState(Connecting);
    case LinphoneCallCode::Connected:
        co_return _changeState(Connected);
    case LinphoneCallCode::Pausing:
        co_return _changeState(Paused);
    case LinphoneCallCode::Resuming:
        co_return _changeState(Resuming);
    case LinphoneCallCode::Error:
    case LinphoneCallCode::End:
        if (!isEnding || _state == Reconnecting || _state == Terminated)
            co_return;
        _log.Info("{0} SipSessionState changed to {1}", _ding.PorchletDescription, NameOf(_state));
        if (isSettled && _isLonelySession) {
            _state = Terminated;
            _fireDisconnected();
            co_await _sendCallStatistics();
        }
        co_return;
    case LinphoneCallCode::Released:
        if (isEnding && isSettled) {
            _log.Info("SIP call released");
            if (std::exchange(_state, Terminated) != Terminated)
                _log.Info("{0} - SipSessionState changed to {1}", _ding.PorchletDescription, NameOf(_state));
        } else {
            _log.Info("Call released without positive connection");
            if (_phase == Phase::Dialling)
                _phase = Phase::Unanswered;
        }
    }
}

void LinphoneSipSession::_changeState(SipSessionState state)
{
    _state = state;
    _log.Info("SipSessionState changed to {0}", NameOf(state));
    if (state != SipSessionState::Connecting)
        _phase = Phase::Connected;
}

void LinphoneSipSession::_fail(const QString& error)
{
    _statistics.Failed(error);
    _state = SipSessionState::Error;
}

void LinphoneSipSession::_fireDisconnected()
{
    try {
        if (!std::exchange(_isDisconnectFired, true))
            Q_EMIT OnDisconnected(this);
    } catch (const std::exception& error) {
        _log.Error(error, "Exception on firing disconnected event");
    }
}

Task<> LinphoneSipSession::_sendCallStatistics()
{
    return Logged(*this, _log, "Unable to send statistics", _reportCallStatistics());
}

Task<> LinphoneSipSession::_reportCallStatistics()
{
    const auto& record = _statistics.Complete(_linphoneService->GetAverageQuality());
    _log.Info("Sending call statistics...");
    co_await _dingService->Statistics(record);
}

} // namespace Pevra
