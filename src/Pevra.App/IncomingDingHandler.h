#pragma once

#include "IDeviceSetupWorkflow.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/IIncomingDingHandler.h"
#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// The call page's navigation parameter.
using DingSessionParameter = std::pair<Ding, std::shared_ptr<ISipSession>>;

/// Opens the call page for an event, unless nobody is signed in or a device is being set up.
class IncomingDingHandler : public IIncomingDingHandler, public Owner
{
public:
    IncomingDingHandler(std::shared_ptr<IFrameLocator> frame, std::shared_ptr<ISessionService> sessionService,
                        std::shared_ptr<IDeviceSetupWorkflow> deviceSetupWorkflow);

    Task<> Handle(Ding ding, std::shared_ptr<ISipSession> sipSession) override;
    Task<bool> CanHandle(Ding ding) override;

private:
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IDeviceSetupWorkflow> _deviceSetupWorkflow;
};

} // namespace Pevra
