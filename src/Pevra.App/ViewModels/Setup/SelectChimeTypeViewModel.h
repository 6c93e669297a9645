#pragma once

#include "Pevra.App/Common/PevraVideos.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Asks which in-home chime is wired to the doorbell; a home that is known to have none is led past.
class SelectChimeTypeViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, PlayVideo)
    PEVRA_PROPERTY(QString, ChimeTypeVideoUri)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(MechanicalType, _mechanical)
    PEVRA_COMMAND(DigitalType, _digital)
    PEVRA_COMMAND(NoChimeType, _none)
    PEVRA_COMMAND(LaunchTypeVideo, _launchTypeVideo)

    SelectChimeTypeViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                             std::shared_ptr<IDeviceSetupWorkflow> workflow, std::shared_ptr<PevraVideos> videos);

private:
    void _load();
    void _mechanical() { _choose(ChimeType::Mechanical); }
    void _digital() { _choose(ChimeType::Digital); }
    void _none() { _choose(ChimeType::None); }
    void _choose(ChimeType type);
    void _launchTypeVideo();
    const std::shared_ptr<PevraVideos> _videos;
};

} // namespace Pevra
