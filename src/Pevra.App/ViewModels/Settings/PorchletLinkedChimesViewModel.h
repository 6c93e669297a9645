#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/LinkedPorchletModel.h"
#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// Chooses the chimes that sound for a doorbell or camera. Only the user's own chimes can be changed.
class PorchletLinkedChimesViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<LinkedPorchletModel>, LinkedChimes)
    PEVRA_PROPERTY(bool, IsMountoCam)
    PEVRA_PROPERTY(QString, DeviceIcon)
    PEVRA_PROPERTY(QString, ChimeIcon)
    /// The list is loading.
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(bool, IsSaving)
    PEVRA_PROPERTY(bool, NoLinkedChimes)
    PEVRA_COMMAND(Save, _save)
    PEVRA_COMMAND(Store, _store)

    PorchletLinkedChimesViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                  std::shared_ptr<IChimeService> chimeService,
                                  std::shared_ptr<ISessionService> sessionService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _load();
    Task<> _save();
    void _store();

    const std::shared_ptr<IChimeService> _chimeService;
    const std::shared_ptr<ISessionService> _sessionService;
    std::shared_ptr<PevraDevice> _model;
};

} // namespace Pevra
