#include "Call.h"
#include "Core.h"

#include <algorithm>
#include <malloc.h>
#include <map>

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
        : _listener(listener), _core(settings, listener)
    {
        _sound.Install(_core.Get());
    }

    void Dial(CallId id, const DialRequest& request) override
    {
        // Nothing watches an idle engine's connections, so one may have been dropped by the server or on the way; and
        // the library would use one made to another name of the same address without checking its certificate again.
        if (!HasCalls())
            _core.CloseConnections();
        _calls.try_emplace(id, id, _core.Invite(request), request.Timeout, _sound, _listener);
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
            // Each call has new media threads, whose freed pictures the allocator would keep for good.
            malloc_trim(0);
            return std::nullopt;
        }

        for (auto& [id, call] : _calls)
            call.Watch();
        linphone_core_iterate(_core.Get());
        std::erase_if(_calls, [](const auto& entry) { return entry.second.IsReleased(); });

        const auto isBeingSetUp = [](const auto& entry) { return entry.second.IsBeingSetUp(); };
        return std::ranges::any_of(_calls, isBeingSetUp) ? SetUpPumpInterval : PumpInterval;
    }

private:
    Call* _find(CallId id)
    {
        const auto found = _calls.find(id);
        return found == _calls.end() || found->second.IsReleased() ? nullptr : &found->second;
    }

    ICallEngineListener& _listener;
    SoundGate _sound;
    Core _core;
    std::map<CallId, Call> _calls;
    std::chrono::steady_clock::time_point _idleAt;
};

} // namespace

ICallEngine* PevraCreateCallEngine(const CallEngineSettings& settings, ICallEngineListener& listener)
{
    return new CallEngine(settings, listener);
}

} // namespace Pevra
