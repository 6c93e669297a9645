#include "TileUpdatePoller.h"

#include "Pevra.Contracts/ILiveTileService.h"
#include "Pevra.Platform/CredentialStore.h"

namespace Pevra {

Task<> TileUpdatePoller::Run(BackgroundTaskInstance)
{
    _log.Info("TileUpdatePoller Running...");

    // The application may have signed somebody in or out since the last run.
    co_await CredentialStore::Load(UnlockPrompt::Never);
    // Behind a locked keyring a signed-in user would look signed out; the tile then stays as it is.
    if (!CredentialStore::IsOutOfReach())
        co_await _bootstrapper.Service<ILiveTileService>()->SetLiveTile();
}

} // namespace Pevra
