#include "Call.h"
#include "Core.h"
#include "TlsSettings.h"

#include <algorithm>
#include <malloc.h>
#include <map>
#include <memory>
#include <utility>

namespace Pevra {

namespace {

using namespace std::chrono_literals;

constexpr auto SetUpPumpInterval = 2ms;
constexpr auto PumpInterval = 50ms;
/// How long the library is still pumped after the last call, so that it can finish saying goodbye.
constexpr auto Linger = 1s;

class CallEngine final : public ICallEngine
{
public:
    CallEngine(const CallEngineSettings& settings, ICallEngineListener& listener)
        : _settings(settings), _listener(listener)
    {
        _renew();
    }

    void Dial(CallId id, const DialRequest& request) override
    {
        // Nothing watches an idle engine's connections, so one may have been dropped by the server or on the way; and
        // the library would use one made to another name of the same address without checking its certificate again.
        if (!HasCalls())
            _core->CloseConnections();
        if (_tls)
            _tls->ForgetAuthorities();
        _hasCalled = true;
        _calls.try_emplace(id, id, _core->Invite(request), request.Timeout, *_sound, _listener);
    }

    void MuteMicrophone(CallId id, bool isMuted) override
    {
        if (auto* call = _find(id))
            call->TurnMicrophone(!isMuted);
    }

    void MuteSpeaker(CallId id, bool isMuted) override
    {
        if (auto* call = _find(id))
            call->TurnSpeaker(!isMuted);
    }

    bool Pause(CallId id) override
    {
        auto* call = _find(id);
        return call && linphone_call_pause(call->Get()) == 0;
    }

    bool Resume(CallId id) override
    {
        auto* call = _find(id);
        return call && linphone_call_resume(call->Get()) == 0;
    }

    bool Hangup(CallId id) override
    {
        auto* call = _find(id);
        if (call)
            call->Hangup();
        return call != nullptr;
    }

    void HangupAll() override
    {
        for (auto& [id, call] : _calls)
            call.Hangup();
    }

    bool HasCalls() const override
    {
        return std::ranges::any_of(_calls, [](const auto& entry) { return !entry.second.IsReleased(); });
    }

    std::optional<std::chrono::milliseconds> Pump() override
    {
        const auto now = std::chrono::steady_clock::now();
        if (!_calls.empty())
            _idleAt = now + Linger;
        if (now >= _idleAt) {
            // The library keeps something of every call for as long as its core lives, some 0.1 MB a call. A core
            // that has served calls is therefore made anew once they are over, well after the last one and before
            // anyone waits for the next: no press has to pay for it, and every call finds a core as ready as now.
            if (std::exchange(_hasCalled, false))
                _renew();
            // Each call has new media threads, whose freed pictures the allocator would keep for good.
            malloc_trim(0);
            return std::nullopt;
        }

        for (auto& [id, call] : _calls)
            call.Watch();
        linphone_core_iterate(_core->Get());
        std::erase_if(_calls, [](const auto& entry) { return entry.second.IsReleased(); });

        const auto isBeingSetUp = [](const auto& entry) { return entry.second.IsBeingSetUp(); };
        return std::ranges::any_of(_calls, isBeingSetUp) ? SetUpPumpInterval : PumpInterval;
    }

private:
    void _renew()
    {
        _core.reset();
        _tls.reset();
        _sound.reset();
        _sound = std::make_unique<SoundGate>(_listener);
        if (!_settings.RootCaPath.empty())
            _tls = std::make_unique<TlsSettings>();
        _core = std::make_unique<Core>(_settings, _listener);
        _sound->Install(_core->Get());
        if (_tls)
            linphone_core_set_ssl_config(_core->Get(), _tls->Get());
    }

    Call* _find(CallId id)
    {
        const auto found = _calls.find(id);
        return found == _calls.end() || found->second.IsReleased() ? nullptr : &found->second;
    }

    const CallEngineSettings _settings;
    ICallEngineListener& _listener;
    /// The core, and its sound and TLS, which must outlive it.
    std::unique_ptr<SoundGate> _sound;
    std::unique_ptr<TlsSettings> _tls;
    std::unique_ptr<Core> _core;
    bool _hasCalled = false;
    std::map<CallId, Call> _calls;
    std::chrono::steady_clock::time_point _idleAt;
};

} // namespace

ICallEngine* PevraCreateCallEngine(const CallEngineSettings& settings, ICallEngineListener& listener)
{
    return new CallEngine(settings, listener);
}

} // namespace Pevra
