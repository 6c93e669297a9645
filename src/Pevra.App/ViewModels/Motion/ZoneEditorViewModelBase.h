#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IPevraDeviceService.h"

namespace Pevra {

/// What the two editors of motion zones share: the device that is the navigation parameter, and how it is saved.
class ZoneEditorViewModelBase : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsMountoCam)
    PEVRA_PROPERTY(bool, IsSaving)

    ZoneEditorViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                            std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    void Initialize(const std::any& parameter) override;

protected:
    /// Saves the change, and waits until the user has read when it will take effect. Also when the page is left
    /// meanwhile, the user hears how it went.
    Task<> SaveAndConfirm(std::function<void(PevraDevice&)> change);

    std::shared_ptr<PevraDevice> _device;

private:
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
