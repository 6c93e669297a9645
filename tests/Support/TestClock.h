#pragma once

#include "Pevra.Toolkit/Clock.h"

namespace Pevra::Testing {

/// A clock that a test can stop, speed up and move on. It starts at the speed of real time.
class TestClock : public Clock
{
public:
    QDateTime Now() const override { return _start.addMSecs(Elapsed().count()); }
    Duration Elapsed() const override { return _base + (Clock::Elapsed() - _realBase) * _speed; }

    /// How many seconds pass in a real one.
    void SetSpeed(int speed);
    /// Time passes only by Advance.
    void Freeze() { SetSpeed(0); }
    void SetNow(const QDateTime& now) { _start = now.addMSecs(-Elapsed().count()); }

    /// Lets the time pass at once, stopping at each alarm to run it and the events that it queues.
    void Advance(Duration duration);

protected:
    std::optional<Duration> RealDelay(Duration delay) const override;

private:
    QDateTime _start = QDateTime::currentDateTime();
    Duration _base{};
    Duration _realBase{};
    int _speed = 1;
};

} // namespace Pevra::Testing
