#pragma once

#include "Pevra.Toolkit/Timer.h"

#include <QWindow>

namespace Pevra {

/// Tells when the user has done nothing for a while.
class InactivityWatch : public QObject
{
public:
    /// The handler may fail or return a task.
    template <typename Handler>
    explicit InactivityWatch(Handler onTimeOut) : _timer({}, onTimeOut)
    {}

    /// Pointer, wheel and key input to the window starts the time afresh. Without a window, nothing does.
    void Start(Duration timeOut, QWindow* window);
    void Stop() { _timer.Stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Timer _timer;
};

} // namespace Pevra
