#pragma once

#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// Asks the user, logs out and shows the welcome page. It ignores the address.
class LogoutActivator : public IActivator, public Owner
{
public:
    LogoutActivator(std::shared_ptr<IFrameLocator> frame, std::shared_ptr<ISessionService> sessionService)
        : _frame(std::move(frame)), _sessionService(std::move(sessionService))
    {}

    Task<> Go(QString uri) override;

private:
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<ISessionService> _sessionService;
};

} // namespace Pevra
