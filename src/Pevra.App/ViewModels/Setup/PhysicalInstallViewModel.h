#pragma once

#include "Pevra.App/Common/PevraVideos.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Plays the installation video that fits the answer about the power kit.
class PhysicalInstallViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, InstallVideoUri)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Continue, _continue)

    PhysicalInstallViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                             std::shared_ptr<IDeviceSetupWorkflow> workflow, std::shared_ptr<PevraVideos> videos);

private:
    void _load();
    void _continue() { Workflow->MoveNext(Pages::PhysicalInstallPage, Model); }
    const std::shared_ptr<PevraVideos> _videos;
};

} // namespace Pevra
