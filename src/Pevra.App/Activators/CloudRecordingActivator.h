/*
 * Declares the activator that leads to the subscription pages. It needs the session to tell
 * whether anyone is signed in, the subscription service for the status, and the frame to navigate.
 */
#pragma once

#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/ISubscriptionService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Shows the account's plan, or the offer of one. It ignores the address.
class CloudRecordingActivator : public IActivator, public Owner
{
public:
    CloudRecordingActivator(std::shared_ptr<IFrameLocator> frame,
                            std::shared_ptr<ISubscriptionService> subscriptionService,
                            std::shared_ptr<ISessionService> sessionService);

    // A failed status request does not reach the caller as an exception; the window just leaves
    // the wait page.
    Task<> Go(QString uri) override;

private:
    // Empty on failure, which has then been logged already.
    Task<std::optional<SubscriptionStatus>> _readStatus();

    Logger _log{"CloudRecordingActivator"};
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<ISubscriptionService> _subscriptionService;
    const std::shared_ptr<ISessionService> _sessionService;
};

} // namespace Pevra
