/*
 * Offers the kinds of device that can be set up and hands the chosen one to the workflow. Each
 * command only names its SetupType; the workflow does the rest.
 */
#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/IDeviceSetupWorkflow.h"
#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// Asks which kind of device to add, of those that the account may have, and starts its set-up.
class DeviceSetupStartViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    // Doorbells and chimes have no such flag, as they do not depend on the profile.
    PEVRA_PROPERTY(bool, EnableMountoCam)
    PEVRA_PROPERTY(bool, EnableHwb_v1)
    PEVRA_COMMAND(DoorbellSetup, _doorbellSetup)
    PEVRA_COMMAND(ChimeSetup, _chimeSetup)
    PEVRA_COMMAND(MountoCamSetup, _mountoCamSetup)
    PEVRA_COMMAND(Hwbv1Setup, _hwbv1Setup)

    DeviceSetupStartViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                              std::shared_ptr<IDeviceSetupWorkflow> workflow,
                              std::shared_ptr<ISessionService> sessionService);

private:
    void _doorbellSetup() { _workflow->Start(SetupType::Doorbell); }
    void _chimeSetup() { _workflow->Start(SetupType::Chime); }
    void _mountoCamSetup() { _workflow->Start(SetupType::MountoCam); }
    void _hwbv1Setup() { _workflow->Start(SetupType::HWBV_1); }

    // Held here directly because this page comes before any set-up attempt and so does not build
    // on SetupViewModelBase, as the later pages do.
    const std::shared_ptr<IDeviceSetupWorkflow> _workflow;
};

} // namespace Pevra
