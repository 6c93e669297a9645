#include "IncomingDingHandler.h"

#include "Pages.h"
#include "Pevra.Platform/Frame.h"

namespace Pevra {

IncomingDingHandler::IncomingDingHandler(std::shared_ptr<IFrameLocator> frame,
                                         std::shared_ptr<ISessionService> sessionService,
                                         std::shared_ptr<IDeviceSetupWorkflow> deviceSetupWorkflow)
    : _frame(std::move(frame)), _sessionService(std::move(sessionService)),
      _deviceSetupWorkflow(std::move(deviceSetupWorkflow))
{}

Task<> IncomingDingHandler::Handle(Ding ding, std::shared_ptr<ISipSession> sipSession)
{
    _frame->Root()->Navigate(Pages::DingSessionPage, DingSessionParameter(ding, sipSession));
    co_return;
}

Task<bool> IncomingDingHandler::CanHandle(Ding)
{
    co_return _sessionService->IsLoggedIn() && !co_await _deviceSetupWorkflow->IsInSetup();
}

} // namespace Pevra
