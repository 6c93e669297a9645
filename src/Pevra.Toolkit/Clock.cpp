#include "Clock.h"

#include "Deferred.h"

namespace Pevra {

namespace {

Clock* current = nullptr;
quint64 alarmsScheduled = 0;

} // namespace

Clock::Clock() : _previous(std::exchange(current, this))
{
    _elapsed.start();
    _wakeUp.setSingleShot(true);
    _wakeUp.setTimerType(Qt::PreciseTimer);
    _wakeUp.callOnTimeout([this] { RunDueAlarms(); });
}

Clock::~Clock()
{
    current = _previous;
}

Clock& Clock::Current()
{
    // Never destroyed: timers in static objects may outlive any scope it could be given.
    if (!current)
        new Clock;
    return *current;
}

QDateTime Clock::Now() const
{
    return QDateTime::currentDateTime();
}

Duration Clock::Elapsed() const
{
    return Duration(_elapsed.elapsed());
}

Clock::Alarm Clock::Schedule(Duration delay, std::function<void()> action)
{
    const Alarm alarm{Elapsed() + delay, ++alarmsScheduled};
    _alarms.emplace(alarm, std::move(action));
    _rearm();
    return alarm;
}

void Clock::Cancel(Alarm alarm)
{
    if (_alarms.erase(alarm))
        _rearm();
}

std::optional<Duration> Clock::NextDue() const
{
    if (_alarms.empty())
        return std::nullopt;
    return _alarms.begin()->first.first;
}

void Clock::RunDueAlarms()
{
    // Alarms set by the actions wait for the next pass, so that a zero interval cannot starve the event loop.
    const Alarm last{Elapsed(), alarmsScheduled};
    while (!_alarms.empty() && _alarms.begin()->first <= last) {
        const auto due = _alarms.extract(_alarms.begin());
        due.mapped()();
    }
    _rearm();
}

void Clock::_rearm()
{
    const auto due = NextDue();
    if (const auto wait = due ? RealDelay(std::max(*due - Elapsed(), 0ms)) : std::nullopt)
        _wakeUp.start(*wait);
    else
        _wakeUp.stop();
}

Task<> Delay(Duration delay)
{
    const Deferred<> passed;
    Clock::Current().Schedule(delay, [passed] { passed.Resolve(); });
    return passed.Wait();
}

} // namespace Pevra
