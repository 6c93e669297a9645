#pragma once

#include "IDeviceSetupWorkflow.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Leads through the wizard in the current frame, by one table of pages per kind of device.
class DeviceSetupWorkflow : public IDeviceSetupWorkflow, public Owner
{
public:
    explicit DeviceSetupWorkflow(std::shared_ptr<IFrameLocator> frame) : _frame(std::move(frame)) {}

    void Start(SetupType setupType) override;
    void MoveNext(PageType page, std::shared_ptr<SetupAttempt> attempt) override;
    void MoveBack(PageType page, std::shared_ptr<SetupAttempt> attempt) override;
    void SettingsTaken(std::shared_ptr<SetupAttempt> attempt) override;
    void StartOver(std::shared_ptr<SetupAttempt> attempt) override;
    void PageLeft(std::shared_ptr<SetupAttempt> attempt) override;
    void Abort(std::shared_ptr<SetupAttempt> attempt) override;
    void Complete(std::shared_ptr<SetupAttempt> attempt) override;
    void GoToRestartPoint(std::shared_ptr<SetupAttempt> attempt) override;
    void GoToWiFiSetupScreen(std::shared_ptr<SetupAttempt> attempt) override;
    Task<bool> IsInSetup() override;
    double Progress(PageType page, SetupType setupType) const override;

private:
    Logger _log{"DeviceSetupWorkflow"};
    const std::shared_ptr<IFrameLocator> _frame;
};

} // namespace Pevra
