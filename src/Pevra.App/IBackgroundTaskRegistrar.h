#pragma once

#include "Pevra.Toolkit/Task.h"

namespace Pevra {

/// Arranges for the work that goes on while the application is closed.
class IBackgroundTaskRegistrar
{
public:
    virtual ~IBackgroundTaskRegistrar() = default;

    /// Never fails: the application works without its background tasks.
    virtual Task<> RegisterBackgroundTasks() = 0;
};

} // namespace Pevra
