#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Platform/MessageDialog.h"

namespace Pevra {

/// A form of settings for the doorbell or camera that is its parameter. A save goes on when the page is left; once it
/// has got through, the device is announced on the messenger and the user is told.
class DeviceEditorViewModelBase : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsOwner)
    PEVRA_PROPERTY(bool, IsDoorbell)
    PEVRA_PROPERTY(bool, IsMountoCam)
    PEVRA_PROPERTY(bool, IsSaving)
    PEVRA_COMMAND(Save, _save)

    /// Other pages hold it too, so it takes only what the cloud has accepted.
    std::shared_ptr<PevraDevice> Model;

    DeviceEditorViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                              std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    /// An override begins by calling this.
    void Initialize(const std::any& parameter) override;

protected:
    /// Sends the form to the cloud, and gives what the user is to be told.
    virtual Task<MessageDialog> SendChanges() = 0;
    static MessageDialog SavedMessage();

    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;

private:
    Task<> _save();
};

} // namespace Pevra
