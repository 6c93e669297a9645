#pragma once

#include "ToastNotification.h"

#include "Pevra.Platform/Bus.h"
#include "Pevra.Toolkit/Logger.h"

#include <map>

namespace Pevra {

/// Shows toasts through the desktop's notification server. A click on one starts the application with its event; a
/// button starts the application or the task host with "--toast". Since only this object hears of clicks, its toasts
/// go when it does.
class ToastNotifier : public Owner
{
public:
    ToastNotifier();
    ~ToastNotifier() override;

    /// Takes the place of a toast with the same tag. Without a notification server it only logs.
    Task<> Show(ToastNotification toast);

    /// Takes the toast with this tag off the desktop, whichever of our processes showed it.
    static Task<> Remove(QString tag);

private:
    void _onAction(uint id, const QString& key) const;
    void _forget(uint id);

    Logger _log{"ToastNotifier"};
    std::map<uint, ToastNotification> _shown;
    BusSignal _actionInvoked;
    BusSignal _notificationClosed;
};

} // namespace Pevra
