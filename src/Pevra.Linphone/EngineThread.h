#pragma once

#include "ICallEngine.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Pevra {

/// The one thread on which the call engine is loaded, used and pumped. It sleeps while the engine is idle. One engine
/// serves call after call, so that a call finds it started and its connection to the server open.
class EngineThread
{
public:
    using Work = std::function<void(EngineThread&)>;
    using FailureHandler = std::function<void(const std::exception&)>;

    /// The handler hears, on this thread, of whatever the work or the engine throws.
    EngineThread(ICallEngineListener& listener, FailureHandler onFailure);
    /// Finishes the work that was posted and stops the engine, which ends its calls.
    ~EngineThread();

    /// Work runs in the order of its posting, and is followed by a pass of the engine.
    void Post(Work work);

    /// For posted work only: stops the engine. The next one starts with these settings.
    void Configure(CallEngineSettings settings);
    /// For posted work only: ends every call and starts the engine with these settings, keeping the running one where
    /// they are its own.
    void Renew(CallEngineSettings settings);
    /// For posted work only: the engine, started if need be. Throws when it cannot be.
    ICallEngine& Engine();

private:
    void _stop();
    void _run();
    void _guarded(const std::function<void()>& step) const;

    ICallEngineListener& _listener;
    const FailureHandler _onFailure;
    CallEngineSettings _settings;
    std::unique_ptr<ICallEngine> _engine;

    std::mutex _mutex;
    std::condition_variable _wakeUp;
    std::deque<Work> _queue;
    bool _isStopping = false;
    std::thread _thread{&EngineThread::_run, this};
};

} // namespace Pevra
