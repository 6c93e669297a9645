#pragma once

#include "Clock.h"
#include "Spawn.h"

namespace Pevra {

/// Ticks on the current clock, again and again, from Start until Stop or its destruction.
class Timer
{
public:
    /// The tick may fail or return a task: `Timer _poll{10s, [this] { return _check(); }};`
    template <typename Tick>
    Timer(Duration interval, Tick tick) : _interval(interval), _tick([tick] { RunHandler(tick); })
    {}

    ~Timer() { Stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    /// Starts a whole interval, also when the timer already runs.
    void Start();
    void Stop();
    bool IsRunning() const { return _alarm.has_value(); }

    Duration Interval() const { return _interval; }
    /// A running timer starts the new interval now; a stopped one stays stopped.
    void SetInterval(Duration interval);

private:
    Duration _interval;
    std::function<void()> _tick;
    std::optional<Clock::Alarm> _alarm;
};

} // namespace Pevra
