/*
 * Keeps the record of calls on the main thread, while the library works on its own. Operations are
 * posted to the engine's thread as closures that carry copies, and what the engine reports is
 * queued back here, where it updates the record and raises signals. A call enters the record
 * before it is dialled and leaves it when Released is reported or the dialling fails. Which call
 * is newest, whether there is one at all and where video is drawn all follow from that record.
 * Pictures and log lines are handled on the thread that delivers them.
 */
#include "LinphoneService.h"

#include "EngineThread.h"
#include "VideoRenderer.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QRegularExpression>

namespace Pevra {

namespace {

constexpr int Success = 0;
constexpr int Failure = -1;
constexpr auto DefaultTimeout = std::chrono::seconds(10);
/// Long enough for the window to have shown its first page and gone quiet.
constexpr auto WarmUpDelay = std::chrono::seconds(2);

DialRequest ToDialRequest(const LinphoneCallRequest& request)
{
    // The values fill DialRequest by position, so their order must be that of its fields; the two
    // buffer lengths are both int and would swap unnoticed. A Timeout of 25 gives 25 seconds, 0 or
    // less gives the default 10.
    return {request.To.toStdString(),
            request.From.toStdString(),
            request.PicturePath.toStdString(),
            request.AudioJitterBufferMs,
            request.VideoJitterBufferMs,
            request.Timeout > 0 ? std::chrono::seconds(request.Timeout) : DefaultTimeout};
}

} // namespace

LinphoneService::LinphoneService(std::shared_ptr<IAppMetadataService> appMetadataService,
                                 std::shared_ptr<IConfigurationService> configurationService)
    : _appMetadataService(std::move(appMetadataService)), _configurationService(std::move(configurationService)),
      _video(std::make_unique<VideoRenderer>()), _thread(new EngineThread(*this, [this](const std::exception& error) {
          // This handler runs on the engine's thread. The text is taken out of the exception at
          // once, because the exception is gone by the time the main thread emits the signal.
          _onMainThread([this, message = MessageOf(error)] { Q_EMIT Exception(message); });
      }))
{}

LinphoneService::~LinphoneService() = default;

void LinphoneService::Start(const QString& rootCaPath, const QString& configPath, const QString& factoryConfigPath)
{
    _settings.RootCaPath = rootCaPath.toStdString();
    _settings.ConfigPath = configPath.toStdString();
    _settings.FactoryConfigPath = factoryConfigPath.toStdString();
    _settings.AppVersion = _appMetadataService->Version().toStdString();
    // Must precede _configure, which posts a copy of the settings as they stand.
    _readSettings();
    _configure();
    _isInitialized = true;
    Spawn(_warmUp());
}

Task<> LinphoneService::_warmUp()
{
    // A press is what the program waits for all day, and the first one after the computer starts is the common case
    // at a front door: the library is loaded and started before it, on its own thread, once start-up has settled. A
    // press that comes sooner finds it loading and waits for it, as it would have anyway.
    co_await Delay(WarmUpDelay);
    Prepare();
}

void LinphoneService::Reset()
{
    if (!_isInitialized)
        return;
    _readSettings();
    // The core lives on unless a setting has changed: a new one would cost the next call its start and its
    // connection to the server.
    _thread->Post([settings = _settings](EngineThread& thread) { thread.Renew(settings); });
    // Walks a copy, since _report erases each call from _calls on Released. The calls end here
    // without waiting for the engine: what it reports about them later finds no entry and is
    // dropped, so listeners hear each end once.
    for (const auto& [id, call] : std::map(_calls)) {
        _report(id, LinphoneCallCode::End, "Call terminated");
        _report(id, LinphoneCallCode::Released, "Call released");
    }
    Cleanup();
}

void LinphoneService::_readSettings()
{
    _settings.EnableLogs = _configurationService->GetBoolean(ConfigurationKeys::EnableLinphoneLogs);
    // The stored setting says disable and the engine's says enable, hence the negation.
    _settings.CancelEcho = !_configurationService->GetBoolean(ConfigurationKeys::DisableEchoCancellation);
}

void LinphoneService::_configure()
{
    _thread->Post([settings = _settings](EngineThread& thread) { thread.Configure(settings); });
}

void LinphoneService::Iterate()
{
    // Empty work is enough: the engine's thread follows every batch with a pass of the engine.
    _thread->Post([](EngineThread&) {});
}

void LinphoneService::Prepare()
{
    if (_isInitialized)
        _thread->Post([](EngineThread& thread) { thread.Engine(); });
}

Task<bool> LinphoneService::ConnectMultiple(std::shared_ptr<ISipSession> session, LinphoneCallRequest request)
{
    if (!_isInitialized)
        co_return false;
    // Ids only grow, so the last entry of the map is the newest call.
    const CallId id = ++_lastCallId;
    // Recorded before dialling, so that reports find the call and IsInCall holds while the engine
    // is still being asked.
    _calls[id] = {request.To, session};
    _averageQuality = NoQuality;
    _routeVideo();

    const bool isPlaced = co_await _ask([id, dial = ToDialRequest(request)](ICallEngine& engine) {
        engine.Dial(id, dial);
        return true;
    });
    // By now every picture of an earlier call has arrived, and none of this one.
    _video->Clear();
    // The answer is false when the engine could not start or Dial threw; no Released will come to
    // remove the call then.
    if (!isPlaced)
        _calls.erase(id);
    // Looked up afresh, because the call may have gone during the wait: after a Reset the answer
    // is false even though Dial succeeded.
    co_return _calls.contains(id);
}

Task<bool> LinphoneService::Connect(std::shared_ptr<ISipSession> session, LinphoneCallRequest request)
{
    co_return !IsInCall() && co_await ConnectMultiple(session, request);
}

void LinphoneService::Accept()
{
    if (const auto* call = _newestCall())
        AcceptCall(call->RemoteAddress);
}

int LinphoneService::AcceptCall(const QString& remoteAddress)
{
    const auto id = _find(remoteAddress);
    if (!id)
        return Failure;
    // Acceptance only decides whether video is drawn; nothing is sent to the engine.
    _calls[*id].IsAccepted = true;
    _routeVideo();
    return Success;
}

Task<int> LinphoneService::Pause(QString remoteAddress)
{
    return _askAbout(remoteAddress, &ICallEngine::Pause);
}

Task<int> LinphoneService::Resume(QString remoteAddress)
{
    return _askAbout(remoteAddress, &ICallEngine::Resume);
}

Task<> LinphoneService::Hangup()
{
    // Takes a copy of the calls, because the loop runs on the engine's thread and _calls belongs
    // to the main thread.
    co_await _ask([calls = _calls](ICallEngine& engine) {
        for (const auto& [id, call] : calls)
            engine.Hangup(id);
        return true;
    });
}

Task<int> LinphoneService::HangupCall(QString remoteAddress, QString switchTo)
{
    const int result = co_await _askAbout(remoteAddress, &ICallEngine::Hangup);
    // A failed hangup returns its negative result and leaves the paused call alone; otherwise the
    // result is that of Resume, if a call was named.
    co_return result < 0 || switchTo.isEmpty() ? result : co_await Resume(switchTo);
}

void LinphoneService::SetVideoPlayback(VideoSink* mediaElement)
{
    _mediaElement = mediaElement;
    _routeVideo();
}

float LinphoneService::GetCurrentQuality() const
{
    return IsInCall() ? _newestCall()->Metrics.CurrentQuality : NoQuality;
}

std::optional<LinphoneBandwidth> LinphoneService::GetCallStats() const
{
    return IsInCall() ? _newestCall()->Metrics.Bandwidth : std::nullopt;
}

std::shared_ptr<ISipSession> LinphoneService::CurrentSession() const
{
    return IsInCall() ? _newestCall()->Session.lock() : nullptr;
}

void LinphoneService::Cleanup()
{
    SetVideoPlayback(nullptr);
    _video->Clear();
}

void LinphoneService::OnCallState(CallId id, LinphoneCallCode code, const std::string& message)
{
    // Captures copies, as the message is only a reference and the work runs after this has
    // returned.
    _onMainThread([=, this] { _report(id, code, QString::fromStdString(message)); });
}

void LinphoneService::OnMetrics(CallId id, const CallMetrics& metrics)
{
    _onMainThread([=, this] {
        // Metrics that arrive after the call was released are dropped, and leave its last average
        // readable.
        if (const auto call = _calls.find(id); call != _calls.end()) {
            call->second.Metrics = metrics;
            _averageQuality = metrics.AverageQuality;
        }
    });
}

void LinphoneService::OnMedia(CallId id, const CallMedia& media)
{
    _onMainThread([=, this] {
        if (const auto call = _calls.find(id); call != _calls.end())
            Q_EMIT CallMediaChanged(call->second.Session.lock().get(), media);
    });
}

void LinphoneService::OnPicture(const PictureView& picture)
{
    // Handed on at once on the media thread: the pixels are valid only during this call, so the
    // view cannot be queued.
    _video->Push(picture);
}

void LinphoneService::OnLog(const std::string& line)
{
    // The library logs whole SIP messages, and in them the keys that encrypt the media.
    const QRegularExpression mediaKey(R"((inline:|key[:= ]+)[A-Za-z0-9+/=]{20,})");
    // Keeps the marker and masks the run of 20 or more characters after it: "inline:" with 40 such
    // characters is logged as "inline:***".
    _log.Info("{0}", QString::fromStdString(line).replace(mediaKey, "\\1***"));
}

Task<bool> LinphoneService::_ask(std::function<bool(ICallEngine&)> question)
{
    const Deferred<bool> answer;
    _thread->Post([this, question, answer](EngineThread& thread) {
        bool result = false;
        // The guard answers however the work ends, so the waiting coroutine always gets a result.
        // If the engine throws, result is still false, and that answer is queued before the
        // Exception signal. It is also queued after the reports made during the question, which is
        // what puts them first.
        const auto reply = qScopeGuard([&] { _onMainThread([answer, result] { answer.Resolve(result); }); });
        result = question(thread.Engine());
    });
    return answer.Wait();
}

Task<int> LinphoneService::_askAbout(QString remoteAddress, bool (ICallEngine::*operation)(CallId))
{
    const auto id = _find(remoteAddress);
    if (!id)
        co_return Failure;
    // The engine's true becomes 0 and its false becomes -1.
    co_return co_await _ask([=](ICallEngine& engine) { return (engine.*operation)(*id); }) ? Success : Failure;
}

void LinphoneService::_mute(void (ICallEngine::*operation)(CallId, bool), bool isMuted)
{
    // The id is fixed now, so the change applies to the call that was newest when it was asked
    // for, even if another is placed before the work runs.
    if (IsInCall())
        _thread->Post(
            [=, id = _calls.rbegin()->first](EngineThread& thread) { (thread.Engine().*operation)(id, isMuted); });
}

void LinphoneService::_report(CallId id, LinphoneCallCode code, const QString& message)
{
    const auto call = _calls.find(id);
    if (call == _calls.end())
        return;
    // Holds the session for the length of the signal, which passes a bare pointer; null if it has
    // already gone.
    const auto session = call->second.Session.lock();
    Q_EMIT CallStatusChanged({code, message, session.get()});
    if (code == LinphoneCallCode::Released) {
        // Erased after the signal, so listeners to Released still find the call. It goes by id,
        // not by the iterator, because a listener may have changed the map, as Reset does.
        _calls.erase(id);
        _routeVideo();
    }
}

void LinphoneService::_routeVideo()
{
    _video->DrawTo(IsInCall() && _newestCall()->IsAccepted ? _mediaElement.get() : nullptr);
}

void LinphoneService::_onMainThread(std::function<void()> work)
{
    // Queued even when called on the main thread, so work runs in the order it was handed over; Qt
    // discards what is still waiting once this object is destroyed.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

std::optional<CallId> LinphoneService::_find(const QString& remoteAddress) const
{
    // Searches from the newest back: with calls 3 and 5 to the same address, it finds 5.
    const auto found = std::find_if(_calls.rbegin(), _calls.rend(),
                                    [&](const auto& entry) { return entry.second.RemoteAddress == remoteAddress; });
    return found == _calls.rend() ? std::nullopt : std::optional(found->first);
}

} // namespace Pevra
