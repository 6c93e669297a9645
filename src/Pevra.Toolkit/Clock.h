#pragma once

#include "Task.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>

namespace Pevra {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The one source of time, timers and delays. The clock made last is the current one, which lets a test bring its own.
class Clock
{
public:
    /// When an alarm is due, and its place among those due together.
    using Alarm = std::pair<Duration, quint64>;

    Clock();
    virtual ~Clock();
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock& Current();

    /// The local date and time.
    virtual QDateTime Now() const;
    /// Time since the clock was made; it never goes back.
    virtual Duration Elapsed() const;

    Alarm Schedule(Duration delay, std::function<void()> action);
    void Cancel(Alarm alarm);

protected:
    /// How long to really wait for `delay` to pass on this clock; none when it stands still.
    virtual std::optional<Duration> RealDelay(Duration delay) const { return delay; }

    std::optional<Duration> NextDue() const;
    void RunDueAlarms();

private:
    void _rearm();

    Clock* _previous;
    QElapsedTimer _elapsed;
    QTimer _wakeUp;
    std::map<Alarm, std::function<void()>> _alarms;
};

/// Completes when `delay` has passed on the current clock.
Task<> Delay(Duration delay);

} // namespace Pevra
