/*
 * Unpacks the attempt that the wizard's pages share and derives the kind flags and the progress
 * from it. It also tells the workflow when a page is left, and turns the answer to a failure
 * dialog into a restart or an abort.
 */
#include "SetupViewModelBase.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

SetupViewModelBase::SetupViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                       std::shared_ptr<IDeviceSetupWorkflow> workflow)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), Workflow(std::move(workflow))
{}

void SetupViewModelBase::Initialize(const std::any& parameter)
{
    Model = ParameterAs<std::shared_ptr<SetupAttempt>>(parameter).value_or(nullptr);
    if (!Model)
        return;
    IsChimeSetup = Model->SetupType == SetupType::Chime;
    IsDoorbellSetup = Model->SetupType == SetupType::Doorbell;
    IsPorchletSetup = Model->SetupType == SetupType::Porchlet;
    IsMountoCamSetup = Model->SetupType == SetupType::MountoCam;
    IsHwbv1Setup = Model->SetupType == SetupType::HWBV_1;
    // The page type is read from the frame, so navigation must already have made this page
    // current. A porchlet set-up is not looked up and leaves Progress as it was.
    if (!IsPorchletSetup)
        Progress = Workflow->Progress(_frame->Current()->CurrentPageType(), Model->SetupType);
}

void SetupViewModelBase::Cleanup()
{
    if (Model)
        Workflow->PageLeft(Model);
    PevraViewModelBase::Cleanup();
}

// The texts are taken by value, since references could dangle once the coroutine suspends.
Task<> SetupViewModelBase::OfferToStartOver(QString text, QString title, QString startOver)
{
    const MessageDialog dialog{text, title, {startOver, Resources::Text("PevraCodeString_Cancel")}};
    // Index 0 is the start-over button; any other result, such as 1 for Cancel, aborts.
    if (co_await dialog.Show() == 0)
        Workflow->StartOver(Model);
    else
        Workflow->Abort(Model);
}

} // namespace Pevra

#include "moc_SetupViewModelBase.cpp"
