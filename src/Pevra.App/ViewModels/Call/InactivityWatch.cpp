/*
 * Calls its timer's handler after a spell without pointer, touch, wheel or key input, by
 * restarting the running timer at each such event of the window.
 */
#include "InactivityWatch.h"

namespace Pevra {

void InactivityWatch::Start(Duration timeOut, QWindow* window)
{
    _timer.SetInterval(timeOut);
    _timer.Start();
    if (window)
        window->installEventFilter(this);
}

bool InactivityWatch::eventFilter(QObject*, QEvent* event)
{
    // Touch counts once a finger moves, because the list holds TouchUpdate and not TouchBegin.
    constexpr QEvent::Type input[] = {QEvent::MouseMove, QEvent::TouchUpdate, QEvent::Wheel, QEvent::KeyPress};
    if (_timer.IsRunning() && std::ranges::count(input, event->type()))
        _timer.Start();
    return false;
}

} // namespace Pevra
