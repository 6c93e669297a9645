/*
 * Computes time as a base plus the real time since a mark, times the speed; SetSpeed moves base
 * and mark together, so a change of speed causes no jump.
 */
#include "TestClock.h"

#include "Waiting.h"

namespace Pevra::Testing {

void TestClock::SetSpeed(int speed)
{
    _base = Elapsed();
    _realBase = Clock::Elapsed();
    _speed = speed;
    RunDueAlarms();
}

void TestClock::Advance(Duration duration)
{
    const int speed = _speed;
    Freeze();
    Settle();
    const auto end = _base + duration;
    for (auto due = NextDue(); due && *due <= end; due = NextDue()) {
        // An overdue alarm must not turn the time back.
        _base = std::max(_base, *due);
        RunDueAlarms();
        Settle();
    }
    _base = end;
    SetSpeed(speed);
}

std::optional<Duration> TestClock::RealDelay(Duration delay) const
{
    if (delay == 0ms)
        return delay;
    return _speed > 0 ? std::optional(delay / _speed) : std::nullopt;
}

} // namespace Pevra::Testing
