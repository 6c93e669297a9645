#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IPevraDeviceService.h"

namespace Pevra {

/// Chooses how often the device that is the navigation parameter reports motion, among the cloud's first three presets.
class SmartAlertViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    /// The page's radio group lets one of these be set at a time.
    PEVRA_PROPERTY(bool, SmartAlertFrequent)
    PEVRA_PROPERTY(bool, SmartAlertStandard)
    PEVRA_PROPERTY(bool, SmartAlertLight)
    /// How many of the three choices, from the first on, the device has.
    PEVRA_PROPERTY(int, PresetCount)
    PEVRA_PROPERTY(bool, IsSaving)
    PEVRA_COMMAND(Save, _save)

    SmartAlertViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                        std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    void Initialize(const std::any& parameter) override;

private:
    int _chosenPosition() const;
    Task<> _warnOfBatteryLife();
    Task<> _save();

    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
    std::shared_ptr<PevraDevice> _device;
};

} // namespace Pevra
