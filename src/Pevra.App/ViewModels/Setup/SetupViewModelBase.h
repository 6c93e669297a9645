#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/IDeviceSetupWorkflow.h"
#include "Pevra.App/Pages.h"

namespace Pevra {

/// The view model of a page of the set-up wizard, whose navigation parameter is the `std::shared_ptr<SetupAttempt>`.
class SetupViewModelBase : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsChimeSetup)
    PEVRA_PROPERTY(bool, IsDoorbellSetup)
    PEVRA_PROPERTY(bool, IsPorchletSetup)
    PEVRA_PROPERTY(bool, IsMountoCamSetup)
    PEVRA_PROPERTY(bool, IsHwbv1Setup)
    /// How far the wizard has come, up to 1; 0 on a side trip and outside the wizard.
    PEVRA_PROPERTY(double, Progress)

    /// None on a page that also serves outside the wizard and was opened with another parameter.
    std::shared_ptr<SetupAttempt> Model;

    SetupViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                       std::shared_ptr<IDeviceSetupWorkflow> workflow);

    /// An override begins by calling this.
    void Initialize(const std::any& parameter) override;
    /// An override ends by calling this.
    void Cleanup() override;

protected:
    /// Tells of a failure, then starts over or leaves the wizard, as the user chooses.
    Task<> OfferToStartOver(QString text, QString title, QString startOver);

    const std::shared_ptr<IDeviceSetupWorkflow> Workflow;
};

} // namespace Pevra
