#pragma once

#include "Pevra.App/Common/PevraVideos.h"
#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Models/PevraDevice.h"

namespace Pevra {

/// Leads to the motion settings of the device that is the navigation parameter.
class MotionSettingsMenuViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_COMMAND(ZonesAndRange, _zonesAndRange)
    PEVRA_COMMAND(SmartAlert, _smartAlert)
    PEVRA_COMMAND(Tutorial, _tutorial)

    MotionSettingsMenuViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                std::shared_ptr<PevraVideos> videos);

    void Initialize(const std::any& parameter) override;

private:
    void _zonesAndRange();
    void _smartAlert();
    void _tutorial();

    const std::shared_ptr<PevraVideos> _videos;
    std::shared_ptr<PevraDevice> _device;
};

} // namespace Pevra
