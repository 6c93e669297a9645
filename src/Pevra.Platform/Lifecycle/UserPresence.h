#pragma once

#include "PowerEvents.h"

namespace Pevra {

/// Notices that the user has come back to the machine: it wakes up, or its screen saver or lock ends.
class UserPresence : public QObject
{
    Q_OBJECT

public:
    UserPresence();

Q_SIGNALS:
    void userPresent();

private:
    PowerEvents _power;
    std::vector<std::unique_ptr<BusSignal>> _screenSavers;
};

} // namespace Pevra
