/*
 * Pairs the start of a set-up attempt with the clip for the device at hand. Load does both and
 * reports a failure through IsConnectionFailed; Continue moves on without testing that flag or
 * IsLoading, so holding the user back is up to the page.
 */
#pragma once

#include "Pevra.App/Common/PevraVideos.h"
#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Toolkit/Logger.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Opens the cloud's set-up record while a clip shows how to put the device into set-up mode.
class SetupStepOneViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    // True from the start, so that the page counts as busy before Load has run.
    PEVRA_PROPERTY(bool, IsLoading, true)
    PEVRA_PROPERTY(bool, IsConnectionFailed)
    PEVRA_PROPERTY(QString, PressButtonUri)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Continue, _continue)

    SetupStepOneViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                          std::shared_ptr<IDeviceSetupWorkflow> workflow,
                          std::shared_ptr<IDeviceSetupService> deviceSetupService, std::shared_ptr<PevraVideos> videos);

private:
    Task<> _load();
    void _continue() { Workflow->MoveNext(Pages::SetupStepOnePage, Model); }
    QString _videoKey() const;

    Logger _log{"SetupStepOneViewModel"};
    const std::shared_ptr<IDeviceSetupService> _deviceSetupService;
    const std::shared_ptr<PevraVideos> _videos;
};

} // namespace Pevra
