/*
 * A background task whose run first reloads the stored credentials and then sets the live tile
 * through a service from its own bootstrapper.
 */
#pragma once

#include "IBackgroundTask.h"
#include "TaskBootstrapper.h"

#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Refreshes the live tile.
class TileUpdatePoller final : public IBackgroundTask, public Owner
{
public:
    static constexpr auto EntryPoint = "Pevra.Tasks.TileUpdatePoller";

    Task<> Run(BackgroundTaskInstance instance) override;

private:
    Logger _log{"TileUpdatePoller"};
    TaskBootstrapper _bootstrapper;
};

} // namespace Pevra
