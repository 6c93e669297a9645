#pragma once

#include "Subject.h"
#include "sandbox/World.h"

#include <QTemporaryDir>

namespace Pevra::Bench {

/// A sandbox in which the demo account is signed in, and the measurements that are taken against it.
/// Each prints its figures as lines of a name and a number, in milliseconds, megabytes or percent of a core.
class Trials
{
public:
    Trials();

    void Start();
    void Idle();
    void Call();
    void ManyCalls();
    void History();

private:
    void _signIn();
    /// Waits until the program is at rest on the activity page and listens for pushes.
    void _settle(Subject& pevra);
    /// The milliseconds from the push to the doorbell's picture on the screen.
    double _ring(Subject& pevra);
    void _hangUp(Subject& pevra);
    QStringList _bareCoreArguments();
    QStringList _bareCallArguments();

    const QTemporaryDir _folder;
    Sandbox::World _world{_folder.path()};
};

} // namespace Pevra::Bench
