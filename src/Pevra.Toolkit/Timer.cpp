#include "Timer.h"

namespace Pevra {

void Timer::Start()
{
    Stop();
    // The alarm holds its own copy of the tick, which may destroy this timer.
    _alarm = Clock::Current().Schedule(_interval, [this, tick = _tick] {
        Start();
        tick();
    });
}

void Timer::Stop()
{
    if (const auto alarm = std::exchange(_alarm, std::nullopt))
        Clock::Current().Cancel(*alarm);
}

void Timer::SetInterval(Duration interval)
{
    _interval = interval;
    if (IsRunning())
        Start();
}

} // namespace Pevra
