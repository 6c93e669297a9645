/*
 * Emits `userPresent` when PowerEvents reports waking, or when one of several desktops' screen
 * savers announces that it is no longer active.
 */
#include "UserPresence.h"

namespace Pevra {

UserPresence::UserPresence()
{
    connect(&_power, &PowerEvents::resuming, this, &UserPresence::userPresent);

    // Each desktop has its own name for the same interface.
    for (const auto* desktop : {"freedesktop", "gnome", "cinnamon", "mate", "xfce"}) {
        const BusObject screenSaver{QDBusConnection::SessionBus, {}, {}, QString("org.%1.ScreenSaver").arg(desktop)};
        _screenSavers.push_back(
            std::make_unique<BusSignal>(screenSaver, "ActiveChanged", [this](const QVariantList& arguments) {
                // A signal without arguments reads as false too, and so counts as the user's
                // return.
                if (!arguments.value(0).toBool())
                    Q_EMIT userPresent();
            }));
    }
}

} // namespace Pevra

#include "moc_UserPresence.cpp"
