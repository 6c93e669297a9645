#pragma once

#include "Pevra.App/Models/LinkedPorchletModel.h"
#include "Pevra.App/ViewModels/Setup/SetupViewModelBase.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Chooses the doorbells and cameras that a chime sounds for. Its parameter is the chime, or the attempt that is
/// setting one up.
class ChimeLinkedPorchletsViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<LinkedPorchletModel>, LinkedPorchlets)
    /// The list is loading.
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_PROPERTY(bool, IsSaving)
    PEVRA_PROPERTY(bool, UpdateSettingsMode)
    PEVRA_PROPERTY(bool, DeviceSetupMode)
    PEVRA_COMMAND(Save, _save)

    ChimeLinkedPorchletsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                  std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                  std::shared_ptr<IChimeService> chimeService);

    void Initialize(const std::any& parameter) override;

private:
    Task<> _load();
    Task<> _save();
    /// Whether the row's link was made, or was not wanted. One that fails does not hold the wizard up: it can be
    /// made later.
    Task<bool> _linkNewChime(std::shared_ptr<LinkedPorchletModel> row);

    Logger _log{"ChimeLinkedPorchletsViewModel"};
    const std::shared_ptr<IChimeService> _chimeService;
    qint64 _chimeId = 0;
};

} // namespace Pevra
