#include "TileUpdatePoller.h"

#include "Pevra.Contracts/ILiveTileService.h"
#include "Pevra.Platform/CredentialStore.h"

namespace Pevra {

Task<> TileUpdatePoller::Run(BackgroundTaskInstance)
{
    _log.Info("TileUpdatePoller Running...");

    // The application may have signed somebody in or out since the last run.
    co_await CredentialStore::Load(UnlockPrompt::Never);
    co_await _bootstrapper.Service<ILiveTileService>()->SetLiveTile();
}

} // namespace Pevra
